// The road a teacher takes, through the real main window and the real wizard: a new
// worksheet of two problem types, saved, the program closed and opened again, the file
// opened from the File menu, and printed to a PDF file through the print loop. With
// ROAD_SHOTS set to a folder, the PDF and the first page are left there to look at.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>
#include <string>
#include <vector>

#include "app/form_main.h"
#include "app/main_logic.h"
#include "app/print_dialog.h"
#include "app/start_window.h"
#include "dialog_test_app.h"
#include "document/worksheet.h"
#include "engine/engine.h"
#include "main_window_fakes.h"
#include "platform/qt/qt_surface.h"
#include "wizard/frm_wizard.h"

using app::FormMain;
using wizard::FrmWizard;

namespace {

// Pixels of a page picture that are not white.
int Tinta(const QImage& img) {
    int n = 0;
    for (int y = 0; y < img.height(); y += 2)
        for (int x = 0; x < img.width(); x += 2)
            if ((img.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) ++n;
    return n;
}

// Every page of the open worksheet as the window shows it, walked with the keys.
std::vector<QImage> Paginas(FormMain& f, document::Documento& d) {
    std::vector<QImage> r;
    f.Form_KeyDown(Qt::Key_Home, Qt::NoModifier);
    for (int p = 1; p <= d.NPaginas; ++p) {
        EXPECT_EQ(d.PaginaActual, p);
        r.push_back(f.imagenPagina());
        if (p < d.NPaginas) f.Form_KeyDown(Qt::Key_PageDown, Qt::NoModifier);
    }
    return r;
}

// The wizard as a teacher goes through it: the first subject, then the topics with the
// first two problem types ticked (3 and 2 problems), then Finish.
void LlevaAsistente(FrmWizard& w, document::Documento& d, std::vector<int>& tipos) {
    for (int guard = 0; guard < 8 && w.PasoActual() != 4; ++guard) {
        if (w.PasoActual() == 2 && w.AsignaturaElegida().empty()) {
            ASSERT_FALSE(w.Asignaturas().empty());
            w.ImageASIG_Click(1);
        }
        w.CmdNext_Click();
    }
    ASSERT_EQ(w.PasoActual(), 4);
    for (int i = 1; i <= d.NumItemsArbol && tipos.size() < 2; ++i) {
        if (d.Arbol[i].Clase == 5 && !d.Arbol[i].Expandido) w.HeadIMG_DblClick(i);
        if (d.Arbol[i].Clase >= 1 && d.Arbol[i].Clase <= 4) tipos.push_back(i);
    }
    ASSERT_EQ(tipos.size(), 2u);
    const int cantidades[2] = {3, 2};
    for (int k = 0; k < 2; ++k) {
        w.ItemCHK_MouseDown(tipos[k]);
        w.ItemCHK_MouseUp(tipos[k]);
        w.ItemCHK_Click(tipos[k]);
        w.TxCan(0)->setText(QString::number(cantidades[k]));
    }
    for (int guard = 0; guard < 8 && w.isVisible(); ++guard) w.CmdNext_Click();
}

class CaminoDelProfesor : public ::testing::Test {
protected:
    void SetUp() override {
        if (!dialog_test::HayWidgets()) GTEST_SKIP() << "no QApplication";
        // No start window in the way.
        motor_.emplace(true);
        auto& d = document::Actual();
        d.Coleccion = {};
        d.ColeccionAceptada = false;
        d.NumItemsArbol = 0;
        for (auto& n : d.Arbol) n = {};
        d.TituloApp = app::TituloAplicacion();
        ASSERT_TRUE(dir_.isValid());
    }
    void TearDown() override {
        f_.reset();
        motor_.reset();
        document::Actual().NoColeccion();
    }
    FormMain& Abre() {
        f_ = std::make_unique<FormMain>(document::Actual(), e_.srv);
        f_->resize(1000, 800);
        f_->show();
        f_->Form_Resize();
        return *f_;
    }

    main_test::Escritorio e_;
    QTemporaryDir dir_;
    std::unique_ptr<FormMain> f_;
    std::optional<main_test::MotorDeVentana> motor_;
};

}  // namespace

TEST_F(CaminoDelProfesor, NewWorksheetSavedOpenedAgainAndPrinted) {
    auto& d = document::Actual();
    FormMain& f = Abre();

    // File > New runs the real wizard modally; it is driven once it is up, and closed
    // whatever happens so that the test never hangs on it.
    std::vector<int> tipos;
    bool visto = false;
    QTimer::singleShot(0, [&] {
        FrmWizard* w = nullptr;
        for (QWidget* t : QApplication::topLevelWidgets())
            if (auto* x = qobject_cast<FrmWizard*>(t); x && x->isVisible()) w = x;
        if (!w) return;
        visto = true;
        LlevaAsistente(*w, d, tipos);
        if (w->isVisible()) w->CmdCancel_Click();
    });
    f.mnu_File_New_Click();
    ASSERT_TRUE(visto) << "the wizard was not shown";
    ASSERT_TRUE(d.ColeccionAceptada);

    // The worksheet is built, paginated and shown.
    ASSERT_EQ(d.Coleccion.NumProblemas, 5);
    for (int i = 1; i <= 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(d.Problemas[i].Rutina, d.Arbol[i <= 3 ? tipos[0] : tipos[1]].Rutina);
        EXPECT_FALSE(d.Problemas[i].Enunciado.empty());
    }
    ASSERT_GE(d.NPaginas, 1);
    EXPECT_EQ(d.PaginaActual, 1);
    EXPECT_EQ(f.etiquetaPagina()->text().toStdString(), "Pag. 1/" + std::to_string(d.NPaginas));
    EXPECT_TRUE(f.menuEdicion()->menuAction()->isVisible());
    EXPECT_TRUE(f.menuColec()->menuAction()->isVisible());
    EXPECT_TRUE(f.accion("mnu_File_Save")->isEnabled());
    EXPECT_TRUE(f.BotonActivo[2] && f.BotonActivo[3] && f.BotonActivo[9]);
    EXPECT_EQ(f.accion("mnu_Edicion_Undo")->text(), "Undo new Worksheet");
    EXPECT_TRUE(d.Modificado);
    EXPECT_TRUE(d.NombreArchivo.empty());

    // A fixed zoom, so that the pages can be compared after opening the file again.
    f.mnu_zoom_Click(1.0);
    EXPECT_TRUE(f.accion("mnu_zoom100")->isChecked());
    EXPECT_FALSE(f.accion("mnu_zoomANCHO")->isChecked());
    EXPECT_EQ(f.rectPagina().size(), QSize(796, 1125));
    const std::vector<QImage> antes = Paginas(f, d);
    ASSERT_EQ(antes.size(), static_cast<size_t>(d.NPaginas));
    EXPECT_GT(Tinta(antes[0]), 500) << "the first page shows nothing";
    std::vector<document::TipoProblema> problemas(d.Problemas.begin() + 1, d.Problemas.begin() + 6);
    const int nPaginas = d.NPaginas;

    // Save: never saved, so it asks for a name; the file goes first among the recent ones.
    const std::string ruta = dir_.filePath("road.col").toStdString();
    e_.dialogos.respuestas = {ruta};
    f.PicToolB_Click(2);
    ASSERT_TRUE(QFile::exists(QString::fromStdString(ruta)));
    EXPECT_EQ(e_.dialogos.pedidos.back().title, "Save Worksheet");
    EXPECT_FALSE(d.Modificado);
    EXPECT_EQ(d.NombreArchivo, ruta);
    EXPECT_EQ(f.windowTitle().toStdString(), app::TituloAplicacion() + "  -  road.col");
    EXPECT_EQ(f.Reciente.Archivo[1], ruta);
    EXPECT_EQ(f.accion("mnu_File_Reciente1")->text(), "road.col");

    // Close the program: nothing to ask, the settings are written.
    EXPECT_TRUE(f.close());
    EXPECT_TRUE(e_.mensajes.vistos.empty());
    f_.reset();
    for (int i = 1; i <= 5; ++i) d.Problemas[i] = {};

    // Start it again: the recent entry is back; open the file through File > Open.
    FormMain& g = Abre();
    EXPECT_EQ(g.Reciente.Archivo[1], ruta);
    EXPECT_TRUE(g.accion("mnu_File_Reciente1")->isVisible());
    EXPECT_EQ(d.Coleccion.NumProblemas, 0);
    e_.dialogos.respuestas = {ruta};
    g.mnu_File_Open_Click();
    EXPECT_EQ(e_.dialogos.pedidos.back().title, "Open");
    EXPECT_EQ(e_.dialogos.pedidos.back().folder, dir_.path().toStdString());
    ASSERT_EQ(d.Coleccion.NumProblemas, 5);
    EXPECT_EQ(d.NombreArchivo, ruta);
    EXPECT_FALSE(d.Modificado);
    EXPECT_FALSE(d.HayUndo);
    for (int i = 1; i <= 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(d.Problemas[i], problemas[static_cast<size_t>(i - 1)]);
    }
    EXPECT_EQ(g.windowTitle().toStdString(), app::TituloAplicacion() + "  -  road.col");
    g.mnu_zoom_Click(1.0);
    ASSERT_EQ(d.NPaginas, nPaginas);
    const std::vector<QImage> despues = Paginas(g, d);
    ASSERT_EQ(despues.size(), antes.size());
    for (size_t p = 0; p < antes.size(); ++p) EXPECT_TRUE(despues[p] == antes[p]) << "page " << p + 1 << " differs";

    // Print every page to a PDF file through the print loop, from page 1 at 75 %.
    g.mnu_zoom_Click(0.75);
    g.Form_KeyDown(Qt::Key_Home, Qt::NoModifier);
    const QString pdf = dir_.filePath("road.pdf");
    int enviadas = -1;
    g.imprimir = [&] {
        app::ParametrosImpresion par;
        app::EleccionImpresion eleccion;
        eleccion.rango = app::Rango::Todas;
        ASSERT_EQ(app::AceptaEleccion(eleccion, par), app::ResultadoImprimir::Aceptado);
        QPrinter impresora(QPrinter::HighResolution);
        impresora.setOutputFormat(QPrinter::PdfFormat);
        impresora.setOutputFileName(pdf);
        platform::qt::PrinterSurface hoja(impresora);
        app::ImprimirPaginas(par, d, hoja, [&] { hoja.newPage(); }, [&] { enviadas = hoja.finish(); },
                             [&] { g.AjustaVista(); });
    };
    g.PicToolB_Click(9);
    EXPECT_EQ(enviadas, nPaginas);
    QFile archivo(pdf);
    ASSERT_TRUE(archivo.open(QIODevice::ReadOnly));
    const QByteArray datos = archivo.readAll();
    EXPECT_TRUE(datos.startsWith("%PDF"));
    EXPECT_EQ(QString::fromLatin1(datos).count(QRegularExpression("/Type\\s*/Page[^s]")), nPaginas);
    // For looking at them: the PDF and the first page as shown go where ROAD_SHOTS points.
    const QString fotos = qEnvironmentVariable("ROAD_SHOTS");
    if (!fotos.isEmpty()) {
        QFile::remove(fotos + "/road.pdf");
        QFile::copy(pdf, fotos + "/road.pdf");
        antes[0].save(fotos + "/road_page1.png");
    }
    // The view is as it was: page 1 at 75 %.
    EXPECT_EQ(d.PaginaActual, 1);
    EXPECT_DOUBLE_EQ(d.Zoom, 0.75);
    EXPECT_EQ(g.rectPagina().size(), QSize(597, 844));
    EXPECT_GT(Tinta(g.imagenPagina()), 300);
}
