// A page of an example worksheet drawn on the screen page must keep its pixels: the
// reference picture was drawn when every character still went to the painter on its own.
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

#include <string>
#include <tuple>

#include "document/worksheet.h"
#include "engine/engine.h"
#include "platform/qt/qt_picture_holder.h"
#include "platform/qt/qt_surface.h"
#include "platform/qt/qt_test_app.h"

using platform::qt::PageSizeForZoom;
using platform::qt::ScreenSurface;

TEST(ExamplePageQt, FirstPageOfTheChemistryExampleKeepsItsPixels) {
    qt_test::EnsureApp();
    engine::InicializaSimbolosNumero();
    engine::InicializaSimbolos();
    QTemporaryDir temp;
    platform::qt::QtPictureHolder holder;
    auto& m = engine::Motor();
    const auto antes = std::make_tuple(m.ImgBOLN, m.CarpetaPrograma, m.CarpetaTemp);
    m.ImgBOLN = &holder;
    m.NumImpresoras = 1;
    m.CarpetaPrograma = SOURCE_DIR "/manual";
    m.CarpetaTemp = temp.path().toStdString();
    {
        ScreenSurface pantalla(PageSizeForZoom(1.0)), maqueta(PageSizeForZoom(1.0));
        document::Documento d;
        d.Pantalla = &pantalla;
        d.Maqueta = &maqueta;
        ASSERT_TRUE(d.OpenFile(SOURCE_DIR "/Examples/Example Chemistry.col"));
        d.PaginaActual = 1;
        d.MostrarPagina();
        const QImage referencia(QStringLiteral(SOURCE_DIR "/tests/document/qt/fixtures/example-chemistry-page1.png"));
        ASSERT_FALSE(referencia.isNull());
        const QImage pagina = pantalla.image().convertToFormat(referencia.format());
        ASSERT_EQ(pagina.size(), referencia.size());
        int distintos = 0;
        for (int y = 0; y < pagina.height(); ++y)
            for (int x = 0; x < pagina.width(); ++x) distintos += pagina.pixel(x, y) != referencia.pixel(x, y);
        EXPECT_EQ(distintos, 0);
    }
    std::tie(m.ImgBOLN, m.CarpetaPrograma, m.CarpetaTemp) = antes;
    m.PaginaPantalla = nullptr;
}
