// Printing as a teacher does it: the example worksheet opened in the real main window
// with the system's printers, File > Print, the print dialog filled in and Print pressed;
// and the PDF that comes out, read back with poppler's tools.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>

#include "app/form_main.h"
#include "app/main_logic.h"
#include "app/print_dialog.h"
#include "app/start_window.h"
#include "dialog_test_app.h"
#include "document/worksheet.h"
#include "engine/engine.h"
#include "main_window_fakes.h"
#include "platform/qt/qt_desktop.h"

namespace print_road {

inline const char* const kTituloEjemplo = "Organic nomenclature";  // two pages

// What is typed into the print dialog.
struct Eleccion {
    std::string impresora;  // empty: the one the dialog opens with
    QString copias = "1";
    bool intercalar = false;
    QString paginas;  // empty: All pages
    Eleccion(std::string i, QString c = "1", bool intercala = false, QString p = {})
        : impresora(std::move(i)), copias(std::move(c)), intercalar(intercala), paginas(std::move(p)) {}
};

// The worksheet's page composer with a test's hook before every page, for as long as
// this lives: the composer is put back however the test ends (an ASSERT that returns
// early leaves no hook holding the test's dead locals).
class PaginaEnganchada {
public:
    using Motor = decltype(document::Documento::ComponePagina);
    PaginaEnganchada(document::Documento& doc, std::function<void(platform::Surface&)> antes)
        : doc_(doc), motor_(doc.ComponePagina) {
        doc.ComponePagina = [motor = motor_, antes = std::move(antes)](const std::string& t, double& s,
                                                                      platform::Surface& sup) {
            antes(sup);
            motor(t, s, sup);
        };
    }
    ~PaginaEnganchada() { doc_.ComponePagina = motor_; }
    PaginaEnganchada(const PaginaEnganchada&) = delete;
    PaginaEnganchada& operator=(const PaginaEnganchada&) = delete;

private:
    document::Documento& doc_;
    Motor motor_;
};

class Impresion : public ::testing::Test {
protected:
    void SetUp() override {
        if (!dialog_test::HayWidgets()) GTEST_SKIP() << "no QApplication";
        // No start window in the way.
        motor_.emplace(true);
        document::Actual().TituloApp = app::TituloAplicacion();
        ASSERT_TRUE(dir_.isValid());
        e_.srv.impresoras = &impresoras_;
    }
    void TearDown() override {
        f_.reset();
        motor_.reset();
        document::Actual().NoColeccion();
    }

    // The example worksheet, copied to the test's folder, opened through File > Open.
    app::FormMain& AbreEjemplo() {
        const QString ruta = dir_.filePath("Example Chemistry.col");
        EXPECT_TRUE(QFile::copy(QString(SOURCE_DIR) + "/Examples/Example Chemistry.col", ruta));
        f_ = std::make_unique<app::FormMain>(document::Actual(), e_.srv);
        f_->resize(1000, 800);
        f_->show();
        f_->Form_Resize();
        e_.dialogos.respuestas = {ruta.toStdString()};
        f_->mnu_File_Open_Click();
        EXPECT_EQ(document::Actual().Coleccion.Titulo, kTituloEjemplo);
        EXPECT_EQ(document::Actual().NPaginas, 2);
        return *f_;
    }

    // The toolbar's print button, with the dialog filled in and Print pressed as soon as
    // it is up; false when no dialog came or it would not close.
    bool Imprime(const Eleccion& el) {
        bool cerrado = false;
        QTimer::singleShot(0, [&] {
            app::frmImprimir* d = nullptr;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* x = qobject_cast<app::frmImprimir*>(w); x && x->isVisible()) d = x;
            if (!d) return;
            if (!el.impresora.empty()) {
                const int i = d->Combo1->findText(QString::fromStdString(el.impresora));
                EXPECT_GE(i, 0) << el.impresora << " is not listed";
                d->Combo1->setCurrentIndex(i);
                emit d->Combo1->activated(i);
            }
            d->Text1->setText(el.copias);
            d->ChkCOLLATE->setChecked(el.intercalar);
            if (!el.paginas.isEmpty()) {
                d->Text2->setText(el.paginas);
                d->Option2->setChecked(true);
            }
            d->cmdImprimir_Click();
            cerrado = !d->isVisible();
            if (!cerrado) d->CmdCancelar_Click();
        });
        // Through the window's command guard, as the button goes.
        f_->Orden([f = f_.get()] { f->PicToolB_Click(9); });
        return cerrado;
    }

    main_test::Escritorio e_;
    platform::qt::QtPrinters impresoras_{app::kImpresoraPdf()};
    QTemporaryDir dir_;
    std::unique_ptr<app::FormMain> f_;
    std::optional<main_test::MotorDeVentana> motor_;
};

// The standard output of a program, or nothing when it could not run.
inline std::string Salida(const QString& programa, const QStringList& args) {
    QProcess p;
    p.start(programa, args);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return {};
    return p.readAllStandardOutput().toStdString();
}

inline int PaginasPdf(const QString& pdf) {
    const std::string info = Salida("pdfinfo", {pdf});
    const size_t i = info.find("Pages:");
    return i == std::string::npos ? -1 : std::atoi(info.c_str() + i + 6);
}

inline std::string TextoPagina(const QString& pdf, int n) {
    return Salida("pdftotext", {"-f", QString::number(n), "-l", QString::number(n), "-layout", pdf, "-"});
}

// Page n drawn small and grey, to compare pages whatever fonts their text came in.
inline QImage ImagenPagina(const QString& pdf, int n, const QString& prefijo) {
    const QString raiz = prefijo + "-" + QString::number(n);
    Salida("pdftoppm", {"-f", QString::number(n), "-l", QString::number(n), "-r", "20", "-gray", "-singlefile",
                        pdf, raiz});
    return QImage(raiz + ".pgm").convertToFormat(QImage::Format_Grayscale8);
}

// Mean difference of two grey pictures of one size, 0..255 (255 when the sizes differ).
inline double Diferencia(const QImage& a, const QImage& b) {
    if (a.isNull() || a.size() != b.size()) return 255;
    double suma = 0;
    for (int y = 0; y < a.height(); ++y) {
        const uchar* la = a.constScanLine(y);
        const uchar* lb = b.constScanLine(y);
        for (int x = 0; x < a.width(); ++x) suma += std::abs(int(la[x]) - int(lb[x]));
    }
    return suma / (a.width() * a.height());
}

}  // namespace print_road
