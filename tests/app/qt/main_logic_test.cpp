// The main window's rules that need no window: command line, dropped files, the
// clipboard text of a problem, recent files, scroll bars, layout, the add-on file and
// the settings store on Qt.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "app/main_logic.h"
#include "platform/files.h"
#include "platform/qt/qt_desktop.h"
#include "platform/qt/qt_test_app.h"
#include "support/environment.h"
#include "support/removed_folder.h"

using namespace app;

namespace {

document::TipoProblema Problema() {
    document::TipoProblema p;
    p.Modulo = "SUDE_CHEM_FIN";
    p.Rutina = 7;
    p.SemillaB = 1234;  // beyond 3 digits: only the last three travel
    p.SemillaA = 56;
    p.ItemsProblema = 5;
    p.TotalTipo = 3;
    p.IndiceTipo = 2;
    p.Enunciado = "Name: &+BFe_2O_3&-B (iron) \x96 #ENU text";
    p.Solucion = "iron(III) oxide&LF";
    return p;
}

}  // namespace

// The program's arguments are the names, each as the system gave it: nothing in a name
// (a double quote, blanks, a byte that is not UTF-8) joins it to another or cuts it.
TEST(LineaComandos, EachArgumentIsOneName) {
    using V = std::vector<std::string>;
    struct Caso {
        const char* que;
        V argumentos, esperados;
    } casos[] = {
        {"none", {}, {}},
        {"one empty argument", {""}, {}},
        {"one of any extension", {"/home/t/notes.txt"}, {"/home/t/notes.txt"}},
        {"one with blanks kept", {" /home/t/My sheet.col "}, {" /home/t/My sheet.col "}},
        {"one in a Latin-1 folder", {"/home/caf\xE9/w.col"}, {"/home/caf\xE9/w.col"}},
        {"several: the .col ones in any case", {"a.col", "b.txt", "C.COL", "d.Col"}, {"a.col", "C.COL", "d.Col"}},
        {"a folder named with quotes",
         {"/t/He said \"hi\"/p.col", "/t/q.txt", "/t/caf\xE9/\"r\".col"},
         {"/t/He said \"hi\"/p.col", "/t/caf\xE9/\"r\".col"}},
        {"quotes that would pair across names", {"/t/a\" \"b.col", "/t/c.col"}, {"/t/a\" \"b.col", "/t/c.col"}},
        {"several, none a worksheet", {"a.txt", ".co", "col"}, {}},
    };
    for (const auto& c : casos) EXPECT_EQ(ProcesaCommand(c.argumentos), c.esperados) << c.que;

    V muchos;
    for (int i = 1; i <= 17; ++i) muchos.push_back("f" + std::to_string(i) + ".col");
    auto r = ProcesaCommand(muchos);
    ASSERT_EQ(r.size(), 16u);
    EXPECT_EQ(r.back(), "f16.col");
}

TEST(ArchivosSoltados, TakesOnlyWorksheetsAndAtMostSixteen) {
    std::vector<std::string> veinte;
    for (int i = 1; i <= 20; ++i) veinte.push_back("/d/w" + std::to_string(i) + (i % 2 ? ".col" : ".COL"));
    auto r = ArchivosSoltados(veinte);
    ASSERT_EQ(r.size(), 16u);
    EXPECT_EQ(r.front(), "/d/w1.col");
    EXPECT_TRUE(ArchivosSoltados({"/d/a.txt", "/d/b.png", "/d/col", "/d/x.co"}).empty());
    EXPECT_EQ(ArchivosSoltados({"/d/a.txt", "/d/b.Col"}), (std::vector<std::string>{"/d/b.Col"}));
}

TEST(TextoPortapapeles, HasTheFixedLayoutAndComesBackWhole) {
    const auto p = Problema();
    const std::string t = TextoPortapapeles(p);
    EXPECT_EQ(t.substr(0, 18), "TUVRADE:NPROB=001:");
    EXPECT_EQ(t.substr(18, 80), "SUDE_CHEM_FIN" + std::string(67, ' '));
    EXPECT_EQ(t.substr(98, 16), "0072340056050302");
    EXPECT_EQ(t.substr(114), "#ENU(" + p.Enunciado + "#ENU)#SOL(" + p.Solucion + "#SOL)");

    auto leido = LeeTextoPortapapeles(t);
    ASSERT_TRUE(leido.has_value());
    auto esperado = p;
    esperado.SemillaB = 234;
    EXPECT_EQ(*leido, esperado);

    // Empty statement and answer travel too.
    auto vacio = p;
    vacio.Enunciado.clear();
    vacio.Solucion.clear();
    vacio.SemillaB = 1;
    auto v = LeeTextoPortapapeles(TextoPortapapeles(vacio));
    ASSERT_TRUE(v.has_value());
    EXPECT_EQ(*v, vacio);
}

TEST(TextoPortapapeles, StrangeTextsAreRefused) {
    const std::string bueno = TextoPortapapeles(Problema());
    const std::string cabeza = bueno.substr(0, 114);
    const std::string casos[] = {
        "",
        "hello",
        "tuvrade:nprob=001:" + bueno.substr(18),  // the prefix in other letter case
        "TUVRADE:NPROB=001:",
        bueno.substr(0, 113),
        cabeza,
        cabeza + "#ENU(x#ENU)",                        // no answer
        cabeza + "#ENU(x#ENU)#SOL(y",                  // answer not closed
        cabeza + "x#ENU)#SOL(y#SOL)",                  // statement not opened
        cabeza + "#ENU(x#SOL(y#SOL)",                  // statement not closed
        cabeza + "#SOL(#SOL)",
        bueno.substr(0, 98) + "00A" + bueno.substr(101),  // a field that is no number
        bueno.substr(0, 108) + " 5" + bueno.substr(110),
        "TUVRADE:NPROB=001:" + std::string(80, ' ') + bueno.substr(98),  // no module
    };
    for (const auto& c : casos) EXPECT_FALSE(LeeTextoPortapapeles(c).has_value()) << c;
    EXPECT_TRUE(EmpiezaConPrefijo(bueno));
    EXPECT_FALSE(EmpiezaConPrefijo(casos[2]));
}

TEST(ListaReciente, MostRecentFirstEachPathOnce) {
    ListaReciente l;
    for (int i = 1; i <= 9; ++i) l.Actualiza("/w/f" + std::to_string(i) + ".col");
    // f9 first ... f1 last.
    EXPECT_EQ(l.Archivo[1], "/w/f9.col");
    EXPECT_EQ(l.Archivo[4], "/w/f6.col");
    EXPECT_EQ(l.Titulo[9], "f1.col");

    l.Actualiza("/w/f6.col");  // entry 4 again
    EXPECT_EQ(l.Archivo[1], "/w/f6.col");
    EXPECT_EQ(l.Titulo[1], "f6.col");
    EXPECT_EQ(l.Archivo[2], "/w/f9.col");
    EXPECT_EQ(l.Archivo[4], "/w/f7.col");
    EXPECT_EQ(l.Archivo[5], "/w/f5.col");  // 5..9 stay
    EXPECT_EQ(l.Archivo[9], "/w/f1.col");

    // In other letter case it is another file, as the file system has it: both listed.
    l.Actualiza("/W/F6.COL");
    EXPECT_EQ(l.Archivo[1], "/W/F6.COL");
    EXPECT_EQ(l.Titulo[1], "F6.COL");
    EXPECT_EQ(l.Archivo[2], "/w/f6.col");
    EXPECT_EQ(l.Archivo[9], "/w/f2.col");

    l.Actualiza("/w/new.col");  // a new file drops the ninth entry
    EXPECT_EQ(l.Archivo[1], "/w/new.col");
    EXPECT_EQ(l.Archivo[2], "/W/F6.COL");
    EXPECT_EQ(l.Archivo[9], "/w/f3.col");
    for (int i = 1; i <= 9; ++i) EXPECT_TRUE(l.Visible[i]);
    EXPECT_TRUE(l.SeparadorVisible);

    ListaReciente uno;
    uno.Actualiza("C:\\docs\\a.col");
    EXPECT_EQ(uno.Titulo[1], "a.col");
    EXPECT_TRUE(uno.Visible[1]);
    EXPECT_FALSE(uno.Visible[2]);
}

TEST(BarrasDePagina, KeysAndWheelStopAtTheEnds) {
    // 200 %: the page is 2250 high in a window whose area is far smaller.
    EntradaDisposicion e;
    e.anchoVentana = 1000;
    e.altoInterior = 700;
    e.picture2Top = 675;
    e.zoom = 2.0;
    Disposicion d = CalculaDisposicion(e, {}, {});
    EXPECT_EQ(d.paginaAncho, 1592);
    EXPECT_EQ(d.paginaIzq, 8);
    ASSERT_TRUE(d.v.visible && d.h.visible);
    EXPECT_EQ(d.v.min, 60);
    EXPECT_EQ(d.v.max, 700 - 30 - 2250);
    EXPECT_EQ(d.h.max, 1000 - 8 - 1592 - 26);

    Barra v = d.v;
    int pasos = 0;
    while (FlechaVertical(v, true) == Accion::Nada) {
        ++pasos;
        ASSERT_GE(v.value, v.max);
        if (v.value != v.max) {
            ASSERT_EQ(v.value, 60 - 60 * pasos);
        }
    }
    EXPECT_EQ(v.value, v.max);  // stopped exactly there, then the next key turns the page
    EXPECT_EQ(pasos, (60 - v.max + 59) / 60);
    v.value = v.min;
    EXPECT_EQ(FlechaVertical(v, false), Accion::PaginaAnterior);

    // Three notches away from the user, scrolled 100 down: up 60, to the top, nothing.
    v.value = v.min - 100;
    Rueda(v, 120);
    EXPECT_EQ(v.value, v.min - 40);
    Rueda(v, 360);  // only the sign counts
    EXPECT_EQ(v.value, v.min);
    Rueda(v, 120);
    EXPECT_EQ(v.value, v.min);
    v.value = v.max + 10;
    Rueda(v, -120);
    EXPECT_EQ(v.value, v.max);

    Barra oculta = v;
    oculta.visible = false;
    Rueda(oculta, -120);
    EXPECT_EQ(oculta.value, v.value);
    EXPECT_EQ(FlechaVertical(oculta, true), Accion::PaginaSiguiente);

    Barra h = d.h;
    FlechaHorizontal(h, false);
    EXPECT_EQ(h.value, h.min);
    for (int i = 0; i < 100; ++i) FlechaHorizontal(h, true);
    EXPECT_EQ(h.value, h.max);
}

TEST(BarrasDePagina, APageThatFitsIsCentred) {
    EntradaDisposicion e;
    e.anchoVentana = 1200;
    e.altoInterior = 1300;
    e.picture2Top = 1275;
    e.zoom = 1.0;
    Disposicion d = CalculaDisposicion(e, {}, {});
    EXPECT_FALSE(d.h.visible);
    EXPECT_FALSE(d.v.visible);
    EXPECT_DOUBLE_EQ(d.paginaIzq, (1200 - 20 - 8 - 796) / 2.0);
    EXPECT_DOUBLE_EQ(d.paginaArriba, 5 + 55 + (1275 - 55 - 8 - 1125) / 2.0);
    EXPECT_DOUBLE_EQ(ZoomAncho(1200, 20), (1200 - 20 - 28) / 796.0);
    EXPECT_DOUBLE_EQ(ZoomAncho(300, 20), 0.5);
}

TEST(IdiomaLAC, KeepsTheLinesOfTheBlock) {
    struct Caso {
        std::string datos;
        std::vector<std::string> bloque;
    } casos[] = {
        {"A\r\n<LMG>\r\nB\r\n<LMG>\r\nC\r\n</LMG>\r\nD", {"B", "C"}},
        {"A\n<LMG>\nB\n</LMG>\n", {}},  // lone LF ends no line
        {"</LMG>\r\n<LMG>\r\nB", {}},
        {"<LMG>\r\n x\r\n\r\ny", {" x", "", "y"}},
        {"<lmg>\r\nB\r\n</LMG>", {}},
    };
    for (const auto& c : casos) {
        IdiomaLAC r;
        LeeBloqueLMG(c.datos, r);
        EXPECT_EQ(r.TextosLMG, c.bloque) << c.datos;
    }
    std::string largo = "<LMG>";
    for (int i = 0; i < 150; ++i) largo += "\r\nL" + std::to_string(i);
    IdiomaLAC r;
    LeeBloqueLMG(largo, r);
    ASSERT_EQ(r.TextosLMG.size(), 100u);
    EXPECT_EQ(r.TextosLMG.back(), "L99");
}

TEST(IdiomaLAC, OnlyTheFileTheSettingNamesExactly) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string carpeta = dir.path().toStdString();
    std::ofstream(carpeta + "/English.lac", std::ios::binary) << "<LMG>\r\nHello\r\n</LMG>";
    std::ofstream(carpeta + "/notes.txt", std::ios::binary) << "<LMG>\r\nNo\r\n";

    auto r = CargaIdiomaLAC(carpeta, "English.lac");
    EXPECT_EQ(r.TextoCombo, "English.lac");
    EXPECT_EQ(r.TextosLMG, (std::vector<std::string>{"Hello"}));
    for (const char* ajuste : {"english.lac", "", "notes.txt", "Missing.lac"}) {
        auto n = CargaIdiomaLAC(carpeta, ajuste);
        EXPECT_EQ(n.TextoCombo, "") << ajuste;
        EXPECT_TRUE(n.TextosLMG.empty()) << ajuste;
    }
    EXPECT_EQ(CargaIdiomaLAC(carpeta + "/none", "English.lac").TextoCombo, "");

    // A file named with Windows letters (UTF-8 on disk) is found by the stored name.
    std::ofstream(carpeta + "/Espa\xC3\xB1ol.lac", std::ios::binary) << "<LMG>\r\nHola\r\n</LMG>";
    auto e = CargaIdiomaLAC(carpeta, "Espa\xF1ol.lac");
    EXPECT_EQ(e.TextoCombo, "Espa\xF1ol.lac");
    EXPECT_EQ(e.TextosLMG, (std::vector<std::string>{"Hola"}));
}

TEST(AjustesQt, DefaultsCaseBlindKeysAndWindowsTexts) {
    qt_test::EnsureApp();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    platform::qt::QtSettingsStore s(dir.path() + "/settings.ini");
    EXPECT_EQ(s.get("Pandrile MIRT", "INI_WIN", "SHOW", "1"), "1");
    s.set("Pandrile MIRT", "Reciente", "1Titulo", "Qu\xEDmica \x96 1.col");
    s.set("Pandrile MIRT", "Reciente", "1Archivo", "/w/Qu\xEDmica.col");
    EXPECT_EQ(s.get("Pandrile MIRT", "reciente", "1TITULO", ""), "Qu\xEDmica \x96 1.col");
    s.set("Pandrile MIRT", "RECIENTE", "1titulo", "other");
    EXPECT_EQ(s.get("Pandrile MIRT", "Reciente", "1Titulo", ""), "other");
    s.set("Pandrile MIRT", "Reciente", "2Archivo", "/w/a, b; c=d.col");  // not a list, not a key
    EXPECT_EQ(s.get("Pandrile MIRT", "Reciente", "2Archivo", ""), "/w/a, b; c=d.col");
    s.set("Pandrile MIRT", "LastPath", "Path", "");
    EXPECT_EQ(s.get("Pandrile MIRT", "LastPath", "Path", "x"), "");

    // A new store on the same file reads what was written.
    platform::qt::QtSettingsStore otra(dir.path() + "/settings.ini");
    EXPECT_EQ(otra.get("Pandrile MIRT", "Reciente", "1Archivo", ""), "/w/Qu\xEDmica.col");
    otra.remove("Pandrile MIRT", "reciente", "1archivo");
    EXPECT_EQ(s.get("Pandrile MIRT", "Reciente", "1Archivo", "gone"), "gone");

    EXPECT_EQ(platform::qt::QtFileDialogs::FiltroQt("Worksheet (*.col)|*.col|All files  (*.*)|*.*"),
              "Worksheet (*.col);;All files  (*.*)");
}

namespace {

std::string LeeTodo(const std::string& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

std::vector<std::string> Entradas(const std::string& carpeta) {
    std::vector<std::string> r;
    for (const auto& e : std::filesystem::directory_iterator(carpeta)) r.push_back(e.path().filename().string());
    std::sort(r.begin(), r.end());
    return r;
}

}  // namespace

// Existing users keep their folders: where the environment is one Qt reads alike, the
// pictures folder's parent and the settings file are where Qt put them.
TEST(AjustesQt, TheUsersFoldersAreWhereQtHadThem) {
    qt_test::EnsureApp();
    const QString nombreAntes = QCoreApplication::applicationName();
    QCoreApplication::setApplicationName(kNombreAplicacion);
    const std::optional<std::string> no;
    struct Caso {
        std::optional<std::string> home, datos, ajustes;
    } casos[] = {
        {"/h/jos\xC3\xA9", no, no},
        {"/h/u/", no, no},
        {"/h/u", "/x/Qu\xC3\xADmica/data", "/x/config"},
    };
    for (const Caso& c : casos) {
        testing_support::EntornoDePrueba e{{"HOME", c.home}, {"XDG_DATA_HOME", c.datos}, {"XDG_CONFIG_HOME", c.ajustes}};
        EXPECT_EQ(platform::CarpetaDatosAplicacion(kNombreAplicacion),
                  platform::qt::PathFromQString(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)))
            << *c.home;
        EXPECT_EQ(platform::qt::QtSettingsStore().archivo(kNombreAplicacion),
                  QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/Pandrile MIRT.ini")
            << *c.home;
    }
    QCoreApplication::setApplicationName(nombreAntes);
}

// Settings in a config folder whose name is not UTF-8 (a home named in Latin-1) are
// written there, nowhere else, and read back after a restart; a path that is not UTF-8
// keeps its bytes, one that is stays readable text in the file.
TEST(AjustesQt, PathsKeepTheirBytesThroughARestart) {
    qt_test::EnsureApp();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string raiz = platform::qt::PathFromQString(dir.path());
    const std::string config = raiz + "/jos\xE9/.config";  // not there yet
    // Where Qt keeps its own settings for the other tests, put back at the end.
    const QString qtAntes = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    testing_support::BorraAlFinal borra(raiz);
    testing_support::EntornoDePrueba e{{"XDG_CONFIG_HOME", config}};
    const std::string latin = "/w/caf\xE9/Hoja.col", utf8 = "/w/Qu\xC3\xADmica/b.col";
    const char* app = kNombreAplicacion;

    platform::qt::QtSettingsStore escrito;
    escrito.setPath(app, "Reciente", "1Archivo", latin);
    escrito.setPath(app, "Reciente", "2Archivo", utf8);
    escrito.set(app, "INI_WIN", "SHOW", "0");
    EXPECT_EQ(escrito.getPath(app, "Reciente", "1Archivo", ""), latin);

    // A restart: another store reads the file anew (the first one still holds its own
    // way into the folder, so nothing of it is shared).
    platform::qt::QtSettingsStore nuevo;
    EXPECT_EQ(nuevo.getPath(app, "reciente", "1ARCHIVO", ""), latin);
    EXPECT_EQ(nuevo.getPath(app, "Reciente", "2Archivo", ""), utf8);
    EXPECT_EQ(nuevo.get(app, "INI_WIN", "SHOW", "1"), "0");
    EXPECT_EQ(nuevo.getPath(app, "Reciente", "3Archivo", "none"), "none");

    const std::string texto = LeeTodo(config + "/Pandrile MIRT.ini");
    EXPECT_NE(texto.find("1Archivo=@ByteArray(/w/caf\\xe9/Hoja.col)"), std::string::npos) << texto;
    EXPECT_NE(texto.find("2Archivo=" + utf8), std::string::npos) << texto;
    // No lock or part file left, and no folder made under another name.
    EXPECT_EQ(Entradas(config), std::vector<std::string>{"Pandrile MIRT.ini"});
    EXPECT_EQ(Entradas(raiz), std::vector<std::string>{"jos\xE9"});

    // Qt's own settings (a file dialog's recent folders) go to the same folder.
    nuevo.AcogeAjustesDeQt();
    {
        QSettings qt(QSettings::UserScope, "QtProject");
        qt.setValue("FileDialog/shortcuts", "x");
    }
    EXPECT_EQ(Entradas(config), (std::vector<std::string>{"Pandrile MIRT.ini", "QtProject.conf"}));
    EXPECT_EQ(Entradas(raiz), std::vector<std::string>{"jos\xE9"});
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, qtAntes);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, qtAntes);

    // A config folder that cannot be made: nothing is written, the defaults are read.
    std::ofstream(raiz + "/file\xE9") << "x";
    testing_support::EntornoDePrueba bajoUnArchivo{{"XDG_CONFIG_HOME", raiz + "/file\xE9/config"}};
    platform::qt::QtSettingsStore imposible;
    imposible.setPath(app, "Reciente", "1Archivo", latin);
    EXPECT_EQ(imposible.getPath(app, "Reciente", "1Archivo", "none"), "none");
    EXPECT_EQ(imposible.get(app, "INI_WIN", "SHOW", "1"), "1");
}

// A problem goes through the desktop clipboard byte for byte, the Windows-1252 letters
// of its texts included, and another program reading it sees the same characters.
TEST(PortapapelesQt, AProblemTravelsByteForByte) {
    qt_test::EnsureApp();
    platform::qt::QtClipboard c;
    auto p = Problema();
    p.Enunciado += " \x80 \xB7 \xE9 \xFC \x93quoted\x94";
    const std::string t = TextoPortapapeles(p);
    c.clear();
    EXPECT_FALSE(EmpiezaConPrefijo(c.text()));
    c.setText(t);
    EXPECT_EQ(c.text(), t);
    const QString visto = QGuiApplication::clipboard()->text();
    EXPECT_TRUE(visto.startsWith("TUVRADE:NPROB=001:"));
    EXPECT_TRUE(visto.contains(QString::fromUtf8("\u20AC \u00B7 \u00E9 \u00FC \u201Cquoted\u201D")));
    auto leido = LeeTextoPortapapeles(c.text());
    ASSERT_TRUE(leido.has_value());
    EXPECT_EQ(leido->Enunciado, p.Enunciado);
    c.clear();
    EXPECT_EQ(c.text(), "");
}
