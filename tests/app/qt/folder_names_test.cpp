// Worksheets in folders whose names are not plain ASCII, or hold letters Windows-1252
// has no byte for: opened, saved, saved under another name and printed to a PDF file
// through the real main window, each file lands at exactly the name the user chose, and
// the caption and the recent files show that name. The recent files outlive the program
// through the Qt settings store; a worksheet named by a relative path is kept by its
// absolute one.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <filesystem>
#include <memory>
#include <string>

#include "app/form_main.h"
#include "app/print_dialog.h"
#include "document/worksheet.h"
#include "platform/qt/qt_desktop.h"
#include "platform/qt/qt_fonts.h"
#include "print_road.h"
#include "support/removed_folder.h"

namespace {

namespace fs = std::filesystem;

const char* const kCarpetas[] = {"plain", "Química", "Документы", "数据", "Mrs O'Neil notes"};

std::string Ruta(const QString& q) { return QFile::encodeName(q).toStdString(); }

class NombresDeCarpeta : public print_road::Impresion {
protected:
    void SetUp() override {
        print_road::Impresion::SetUp();
        if (IsSkipped()) return;
        e_.srv.ajustes = &ajustes_;
    }
    // The main window, made as the program makes it: it reads the settings.
    app::FormMain& Ventana() {
        f_ = std::make_unique<app::FormMain>(document::Actual(), e_.srv);
        f_->resize(1000, 800);
        f_->show();
        f_->Form_Resize();
        return *f_;
    }
    // The example worksheet copied to carpeta/nombre.
    QString Copia(const QString& carpeta, const QString& nombre) {
        EXPECT_TRUE(QDir().mkpath(carpeta));
        const QString ruta = carpeta + "/" + nombre;
        EXPECT_TRUE(QFile::copy(QString(SOURCE_DIR) + "/Examples/Example Chemistry.col", ruta));
        return ruta;
    }
    QString Caption() const { return f_->windowTitle(); }
    QString TituloApp() const { return platform::qt::ToQString(document::Actual().TituloApp); }
    QString MenuReciente(int i) const { return f_->accion("mnu_File_Reciente" + std::to_string(i))->text(); }

    platform::qt::QtSettingsStore ajustes_{dir_.filePath("settings.ini")};
};

TEST_F(NombresDeCarpeta, OpenSaveSaveAsAndPrintToPdfUseTheFoldersAsNamed) {
    const std::string pdf = app::kImpresoraPdf();
    Ventana();
    for (const char* c : kCarpetas) {
        const QString nombre = QString::fromUtf8(c);
        SCOPED_TRACE(c);
        const QString carpeta = dir_.filePath(nombre);
        const QString hoja = Copia(carpeta, nombre + ".col");
        e_.mensajes.vistos.clear();

        // Open.
        e_.dialogos.respuestas = {Ruta(hoja)};
        f_->mnu_File_Open_Click();
        ASSERT_EQ(document::Actual().NombreArchivo, Ruta(hoja));
        EXPECT_EQ(Caption(), TituloApp() + "  -  " + nombre + ".col");
        EXPECT_EQ(MenuReciente(1), nombre + ".col");

        // Save (Ctrl+S): the same file, written anew.
        ASSERT_TRUE(QFile::remove(hoja));
        document::Actual().Modificado = true;
        f_->mnu_File_Save_Click();
        EXPECT_TRUE(QFileInfo(hoja).isFile());
        EXPECT_FALSE(document::Actual().Modificado);

        // Save As, proposed where the worksheet is.
        const QString otra = carpeta + "/" + nombre + " 2.col";
        e_.dialogos.pedidos.clear();
        e_.dialogos.respuestas = {Ruta(otra)};
        f_->mnu_File_SaveAs_Click();
        ASSERT_EQ(e_.dialogos.pedidos.size(), 1u);
        EXPECT_EQ(e_.dialogos.pedidos[0].proposedName, Ruta(hoja));
        EXPECT_TRUE(QFileInfo(otra).isFile());
        EXPECT_EQ(document::Actual().NombreArchivo, Ruta(otra));
        EXPECT_EQ(Caption(), TituloApp() + "  -  " + nombre + " 2.col");
        EXPECT_EQ(MenuReciente(1), nombre + " 2.col");
        EXPECT_EQ(MenuReciente(2), nombre + ".col");

        // Print to a PDF file, proposed beside the worksheet.
        const QString salida = carpeta + "/" + nombre + ".pdf";
        e_.dialogos.pedidos.clear();
        e_.dialogos.respuestas = {Ruta(salida)};
        ASSERT_TRUE(Imprime({pdf}));
        ASSERT_EQ(e_.dialogos.pedidos.size(), 1u);
        EXPECT_EQ(e_.dialogos.pedidos[0].proposedName, Ruta(carpeta + "/" + nombre + " 2.pdf"));
        EXPECT_EQ(print_road::PaginasPdf(salida), 2);

        // Exactly those files, and nothing under another name.
        QStringList esperados{nombre + ".col", nombre + " 2.col", nombre + ".pdf"};
        esperados.sort();
        EXPECT_EQ(QDir(carpeta).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
                  esperados);
        for (const auto& m : e_.mensajes.vistos) ADD_FAILURE() << "message: " << m.texto;
    }

    // The recent files through the settings file and back, into a new window.
    f_->Form_Unload();
    const std::vector<std::string> antes(f_->Reciente.Archivo.begin(), f_->Reciente.Archivo.end());
    document::Actual().NoColeccion();
    Ventana();
    EXPECT_EQ(std::vector<std::string>(f_->Reciente.Archivo.begin(), f_->Reciente.Archivo.end()), antes);
    EXPECT_EQ(MenuReciente(1), QString::fromUtf8(kCarpetas[4]) + " 2.col");
    // The ini file holds the names themselves, as every other program reads them.
    const QString datos = QString::fromUtf8(kCarpetas[3]);
    EXPECT_EQ(QSettings(ajustes_.archivo(app::kNombreAplicacion), QSettings::IniFormat).value("Reciente/3Archivo"),
              dir_.filePath(datos + "/" + datos + " 2.col"));

    // Each reopens from the menu.
    for (int i = 1; i <= 9 && !f_->Reciente.Archivo[static_cast<size_t>(i)].empty(); ++i) {
        e_.mensajes.vistos.clear();
        f_->mnu_File_Reciente_Click(i);
        EXPECT_EQ(document::Actual().NombreArchivo, antes[static_cast<size_t>(i)]) << i;
        EXPECT_TRUE(e_.mensajes.vistos.empty()) << i;
    }
}

// Settings written before paths were kept as names (as texts, in Unicode) read back as
// the same files.
TEST_F(NombresDeCarpeta, RecentFilesWrittenAsTextReadBack) {
    const QString hoja = Copia(dir_.filePath("Química"), "Ácidos.col");
    {
        QSettings ini(ajustes_.archivo(app::kNombreAplicacion), QSettings::IniFormat);
        ini.setValue("Reciente/1Titulo", "Ácidos.col");
        ini.setValue("Reciente/1Archivo", hoja);
        ini.setValue("LastPath/Path", dir_.filePath("Química"));
    }
    Ventana();
    EXPECT_EQ(f_->Reciente.Archivo[1], Ruta(hoja));
    EXPECT_EQ(f_->UltimaCarpeta, Ruta(dir_.filePath("Química")));
    EXPECT_EQ(MenuReciente(1), QString("Ácidos.col"));
    f_->mnu_File_Reciente_Click(1);
    EXPECT_EQ(document::Actual().NombreArchivo, Ruta(hoja));
    EXPECT_TRUE(e_.mensajes.vistos.empty());
}

// A worksheet opened by a name relative to the folder the program runs in is kept by its
// full path: the recent files reopen it from anywhere, and Save As starts beside it.
TEST_F(NombresDeCarpeta, ARelativeNameIsKeptAbsolute) {
    const QString carpeta = dir_.filePath("Документы");
    const QString hoja = Copia(carpeta, "r.col");
    const QString antes = QDir::currentPath();
    struct Vuelve {
        QString a;
        ~Vuelve() { QDir::setCurrent(a); }
    } vuelve{antes};
    ASSERT_TRUE(QDir::setCurrent(carpeta));
    Ventana();
    for (const std::string dada : {"r.col", "./r.col", ".//r.col"}) {
        SCOPED_TRACE(dada);
        document::Actual().NoColeccion();
        ASSERT_TRUE(document::Actual().OpenFile(dada));
        EXPECT_EQ(document::Actual().NombreArchivo, Ruta(hoja));
        EXPECT_EQ(f_->Reciente.Archivo[1], Ruta(hoja));
    }
    ASSERT_TRUE(QDir::setCurrent(dir_.path()));
    e_.dialogos.respuestas = {std::nullopt};
    f_->mnu_File_SaveAs_Click();
    ASSERT_EQ(e_.dialogos.pedidos.size(), 1u);
    EXPECT_EQ(e_.dialogos.pedidos[0].proposedName, Ruta(hoja));
    f_->mnu_File_Reciente_Click(1);
    EXPECT_TRUE(e_.mensajes.vistos.empty());
    EXPECT_EQ(f_->Reciente.Archivo[2], std::string());
}

// A worksheet in a folder whose name is not UTF-8 (caf\xE9, from an old archive), opened
// by a name relative to that folder: it is kept by its bytes, saved where it is, proposed
// for Save As in the nearest folder the dialog can show, and it reopens from the recent
// files after a restart, the settings themselves in a folder named alike.
TEST_F(NombresDeCarpeta, AFolderNotNamedInUtf8KeepsItsBytes) {
    const std::string raiz = Ruta(dir_.path());
    const std::string carpeta = raiz + "/caf\xE9", hoja = carpeta + "/w.col";
    fs::create_directory(carpeta);
    testing_support::BorraAlFinal borraHoja(carpeta), borraAjustes(raiz + "/jos\xE9");
    fs::copy_file(std::string(SOURCE_DIR) + "/Examples/Example Chemistry.col", hoja);
    auto ajustes = std::make_unique<platform::qt::QtSettingsStore>(raiz + "/jos\xE9/config/settings.ini");
    e_.srv.ajustes = ajustes.get();

    const fs::path antes = fs::current_path();
    struct Vuelve {
        fs::path a;
        ~Vuelve() { fs::current_path(a); }
    } vuelve{antes};
    fs::current_path(carpeta);
    Ventana();
    ASSERT_TRUE(document::Actual().OpenFile("w.col"));
    EXPECT_EQ(document::Actual().NombreArchivo, hoja);
    EXPECT_EQ(f_->Reciente.Archivo[1], hoja);
    fs::current_path(raiz);

    // Ctrl+S writes the file where it is.
    fs::remove(hoja);
    document::Actual().Modificado = true;
    f_->mnu_File_Save_Click();
    EXPECT_TRUE(fs::is_regular_file(hoja));

    // Save As starts where a dialog can go: the folder above, with the worksheet's name.
    e_.dialogos.respuestas = {std::nullopt};
    f_->mnu_File_SaveAs_Click();
    ASSERT_EQ(e_.dialogos.pedidos.size(), 1u);
    EXPECT_EQ(e_.dialogos.pedidos[0].proposedName, raiz + "/w.col");

    // A restart: the settings written on closing, read by a new store and a new window.
    f_->Form_Unload();
    document::Actual().NoColeccion();
    auto otros = std::make_unique<platform::qt::QtSettingsStore>(raiz + "/jos\xE9/config/settings.ini");
    e_.srv.ajustes = otros.get();
    Ventana();
    EXPECT_EQ(f_->Reciente.Archivo[1], hoja);
    EXPECT_EQ(MenuReciente(1), QString("w.col"));
    e_.mensajes.vistos.clear();
    f_->mnu_File_Reciente_Click(1);
    EXPECT_EQ(document::Actual().NombreArchivo, hoja);
    for (const auto& m : e_.mensajes.vistos) ADD_FAILURE() << "message: " << m.texto;

    // Nothing was made under a name standing in for the byte Qt cannot read.
    for (const auto& e : fs::recursive_directory_iterator(raiz))
        EXPECT_EQ(e.path().filename().string().find("\xEF\xBF\xBD"), std::string::npos) << e.path().string();
    f_.reset();
}

}  // namespace
