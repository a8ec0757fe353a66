// The Qt shell and save dialog as a user meets them: the shell says when nothing could
// open a file or an address, as the opener program answers, and the save dialog returns
// the name typed, asking nothing (its caller adds the extension and asks about the final
// name). (The shell with the real xdg-open is run on a real desktop by
// tests/desktop/smoke_test.sh.)
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "platform/qt/qt_desktop.h"
#include "qt_test_app.h"
#include "support/removed_folder.h"

namespace {

// Runs the pending events until the condition holds; false when a generous limit that only
// a real hang reaches passes first.
bool Hasta(const std::function<bool()>& condicion) {
    QDeadlineTimer limite(std::chrono::minutes(2));
    while (!condicion()) {
        if (limite.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

void Escribe(const QString& ruta, const QByteArray& texto) {
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(texto);
}

QString Lee(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).trimmed() : QString();
}

// Opener programs standing in for xdg-open: each writes the target it was given to
// "<name>.arg", then does what it is made to do.
class Abridores {
public:
    QString Crea(const QString& nombre, const QString& cuerpo, bool ejecutable = true) {
        const QString ruta = dir_.filePath(nombre);
        QFile f(ruta);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(("#!/bin/sh\nprintf '%s\\n' \"$1\" >\"" + ruta + ".arg\"\n" + cuerpo + "\n").toUtf8());
        f.close();
        if (ejecutable) f.setPermissions(f.permissions() | QFile::ExeOwner);
        return ruta;
    }
    QString Ruta(const QString& nombre) const { return dir_.filePath(nombre); }

private:
    QTemporaryDir dir_;
};

// One answer, kept.
struct Respuesta {
    std::optional<bool> abierto;
    int veces = 0;
    std::function<void(bool)> Toma() {
        return [this](bool a) {
            abierto = a;
            ++veces;
        };
    }
};

// The opener's own word decides: it ended well (0), found the file missing (2), no way to
// open the target (3), a viewer that failed (4), died, or could not be started at all.
TEST(ShellQt, TheOpenersAnswerIsTheResult) {
    qt_test::EnsureApp();
    Abridores a;
    QTemporaryDir documentos;
    const QString manual = documentos.filePath("Manual.pdf");
    Escribe(manual, "%PDF-1.4\n%%EOF\n");
    struct Caso {
        const char* nombre;
        const char* cuerpo;  // nullptr: no opener there
        bool ejecutable;
        bool abre;
    };
    const Caso casos[] = {
        {"ok", "exit 0", true, true},
        {"missing", "exit 2", true, false},
        {"impossible", "exit 3", true, false},
        {"viewer-failed", "exit 4", true, false},
        {"killed", "kill -9 $$", true, false},
        {"not-executable", "exit 0", false, false},
        {"not-there", nullptr, true, false},
    };
    for (const Caso& c : casos) {
        const QString abridor = c.cuerpo ? a.Crea(c.nombre, c.cuerpo, c.ejecutable) : a.Ruta(c.nombre);
        // A deadline only a hang reaches: the answer is the opener's exit.
        platform::qt::QtShell shell(abridor, 10 * 60 * 1000);
        for (const std::string& destino :
             {manual.toStdString(), std::string("https://www.example.org/a b"), std::string("mailto:x@example.org")}) {
            QFile::remove(abridor + ".arg");
            Respuesta r;
            shell.open(destino, r.Toma());
            ASSERT_TRUE(Hasta([&] { return r.abierto.has_value(); })) << c.nombre << " " << destino;
            EXPECT_EQ(*r.abierto, c.abre) << c.nombre << " " << destino;
            if (c.cuerpo && c.ejecutable) {
                // A file by its path, an address as a URL.
                const QString esperado = destino == manual.toStdString() ? manual
                                         : destino.rfind("https", 0) == 0 ? "https://www.example.org/a%20b"
                                                                          : QString::fromStdString(destino);
                EXPECT_EQ(Lee(abridor + ".arg"), esperado) << c.nombre;
            }
            QCoreApplication::processEvents();
            EXPECT_EQ(r.veces, 1) << c.nombre << " " << destino;
        }
    }
}

// A file that is not there is a failure at once; the opener is never asked.
TEST(ShellQt, AFileThatIsNotThereFailsAtOnce) {
    qt_test::EnsureApp();
    Abridores a;
    const QString abridor = a.Crea("opener", "exit 0");
    platform::qt::QtShell shell(abridor);
    const std::string falta = a.Ruta("Manual.pdf").toStdString();
    for (const std::string& t : {falta, "file://" + falta, std::string()}) {
        Respuesta r;
        shell.open(t, r.Toma());
        EXPECT_EQ(r.abierto, std::optional<bool>(false)) << t;
    }
    EXPECT_FALSE(QFileInfo::exists(abridor + ".arg"));
}

// A document in a folder whose name is not UTF-8 reaches the opener as a file URL of its
// bytes, which the opener decodes back to the very file.
TEST(ShellQt, ADocumentQtCannotNameGoesAsTheURLOfItsBytes) {
    qt_test::EnsureApp();
    Abridores a;
    const QString abridor = a.Crea("opener", "exit 0");
    const std::string carpeta = a.Ruta("caf").toStdString() + "\xE9";
    ASSERT_EQ(::mkdir(carpeta.c_str(), 0755), 0);
    const std::string manual = carpeta + "/Manual.pdf";
    std::FILE* f = std::fopen(manual.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    platform::qt::QtShell shell(abridor, 10 * 60 * 1000);
    Respuesta r;
    shell.open(manual, r.Toma());
    ASSERT_TRUE(Hasta([&] { return r.abierto.has_value(); }));
    EXPECT_TRUE(*r.abierto);
    const QString url = Lee(abridor + ".arg");
    EXPECT_TRUE(url.startsWith("file:///")) << url.toStdString();
    EXPECT_EQ(QByteArray::fromPercentEncoding(url.mid(7).toLatin1()).toStdString(), manual);
    ::unlink(manual.c_str());
    ::rmdir(carpeta.c_str());
}

// An opener still running at the deadline is waiting on what it opened: that is a success,
// and it is left running, through the shell's end, until it ends by itself. The window
// goes on meanwhile: open returns before the answer.
TEST(ShellQt, AnOpenerStillRunningHasOpenedAndIsNeverStopped) {
    qt_test::EnsureApp();
    Abridores a;
    const QString suelta = a.Ruta("release");
    // Waits to be released (for at most two minutes), then says so.
    auto espera = [&](const QString& nombre) {
        return a.Crea(nombre, "i=0\nwhile [ ! -e '" + suelta + "' ] && [ $i -lt 2400 ]; do sleep 0.05; i=$((i+1)); done\n" +
                                  "echo survived >'" + a.Ruta(nombre) + ".end'");
    };
    const QString abridor = espera("opener"), segundo = espera("second");
    Respuesta r, tarde;
    {
        platform::qt::QtShell shell(abridor, 200);
        shell.open("https://www.example.org/", r.Toma());
        EXPECT_FALSE(r.abierto.has_value());
        ASSERT_TRUE(Hasta([&] { return r.abierto.has_value(); }));
        EXPECT_TRUE(*r.abierto);
        // A second one, still running when its shell goes: it answers no more.
        platform::qt::QtShell otra(segundo, 10 * 60 * 1000);
        otra.open("https://www.example.org/", tarde.Toma());
        ASSERT_TRUE(Hasta([&] { return QFileInfo::exists(segundo + ".arg"); }));
    }
    Escribe(suelta, "");
    for (const QString& s : {abridor, segundo})
        EXPECT_TRUE(Hasta([&] { return Lee(s + ".end") == "survived"; })) << s.toStdString() << " was stopped";
    EXPECT_EQ(r.veces, 1);
    EXPECT_EQ(tarde.veces, 0);
}

// Answers the modal windows of the save dialog as they come: a name for each file dialog
// (nothing = Cancel), Yes or No for each question, whose texts are kept.
struct Usuario {
    std::vector<std::optional<QString>> nombres;
    std::vector<bool> respuestas;
    std::vector<std::string> preguntas;
    std::vector<QString> inicios;  // the name each file dialog started at
    std::vector<QString> carpetas;  // and the folder it showed

    void Atiende() {
        QWidget* w = QApplication::activeModalWidget();
        if (auto* d = qobject_cast<QFileDialog*>(w)) {
            if (!d->isVisible() || d->property("atendido").toBool()) return;
            d->setProperty("atendido", true);
            inicios.push_back(d->selectedFiles().value(0));
            carpetas.push_back(d->directory().absolutePath());
            if (nombres.empty() || !nombres.front()) {
                if (!nombres.empty()) nombres.erase(nombres.begin());
                d->reject();
                return;
            }
            // Typed into the name box, as a user does; the dialog is in the folder already.
            auto* nombre = d->findChild<QLineEdit*>("fileNameEdit");
            ASSERT_NE(nombre, nullptr);
            nombre->setText(QFileInfo(*nombres.front()).fileName());
            nombres.erase(nombres.begin());
            QMetaObject::invokeMethod(d, "accept");
        } else if (auto* m = qobject_cast<QMessageBox*>(w)) {
            if (!m->isVisible() || m->property("atendido").toBool()) return;
            m->setProperty("atendido", true);
            preguntas.push_back((m->windowTitle() + "|" + m->text()).toStdString());
            const bool si = !respuestas.empty() && respuestas.front();
            if (!respuestas.empty()) respuestas.erase(respuestas.begin());
            m->button(si ? QMessageBox::Yes : QMessageBox::No)->click();
        }
    }
};

TEST(DialogosQt, SaveReturnsTheNameTypedAndAsksNothing) {
    qt_test::EnsureApp();
    ASSERT_TRUE(qt_test::HayWidgets());
    QTemporaryDir dir;
    const QString d = dir.path();
    Escribe(d + "/sheet.col", "x");
    struct Caso {
        const char* que;
        std::optional<QString> nombre, elegido;
    };
    const std::vector<Caso> casos = {
        {"new name", d + "/new", d + "/new"},
        {"an existing file's name without its extension", d + "/sheet", d + "/sheet"},
        {"an existing file", d + "/sheet.col", d + "/sheet.col"},
        {"cancelled", std::nullopt, std::nullopt},
    };
    for (const Caso& c : casos) {
        Usuario u{{c.nombre}, {}, {}, {}, {}};
        QTimer t;
        QObject::connect(&t, &QTimer::timeout, [&u] { u.Atiende(); });
        t.start(20);
        platform::FileDialogRequest r;
        r.title = "Save Worksheet";
        r.folder = d.toStdString();
        r.filter = "Worksheet (*.col)|*.col|All files (*.*)|*.*";
        platform::qt::QtFileDialogs dialogos;
        const auto elegido = dialogos.save(r);
        t.stop();
        if (c.elegido) {
            ASSERT_TRUE(elegido.has_value()) << c.que;
            EXPECT_EQ(*elegido, QDir::toNativeSeparators(*c.elegido).toStdString()) << c.que;
        } else {
            EXPECT_FALSE(elegido.has_value()) << c.que;
        }
        EXPECT_TRUE(u.preguntas.empty()) << c.que;
        EXPECT_EQ(u.inicios.size(), 1u) << c.que;
    }
}

// A folder whose name is not UTF-8 is one Qt's dialogs cannot show (they would show the
// list of drives instead): they start in the nearest folder above it, with the name
// proposed.
TEST(DialogosQt, StartInTheNearestFolderTheyCanShow) {
    qt_test::EnsureApp();
    ASSERT_TRUE(qt_test::HayWidgets());
    QTemporaryDir dir;
    const std::string d = dir.path().toStdString(), cafe = d + "/caf\xE9";
    testing_support::BorraAlFinal borra(cafe);
    std::filesystem::create_directories(cafe + "/sub");
    const QString utf8 = dir.filePath(QString::fromUtf8("Qu\u00EDmica"));
    ASSERT_TRUE(QDir().mkpath(utf8));
    struct Caso {
        const char* que;
        bool abrir;
        std::string carpeta, propuesto;
        QString inicio, carpetaVista;
    };
    const Caso casos[] = {
        {"open in it", true, cafe + "/sub", "", "", dir.path()},
        {"save in it", false, cafe, "", "", dir.path()},
        {"save a file proposed in it", false, d, cafe + "/w.col", dir.filePath("w.col"), dir.path()},
        {"save a file proposed in a UTF-8 folder", false, cafe, platform::qt::PathFromQString(utf8 + "/w.col"),
         utf8 + "/w.col", utf8},
    };
    for (const Caso& c : casos) {
        Usuario u{{std::nullopt}, {}, {}, {}, {}};
        QTimer t;
        QObject::connect(&t, &QTimer::timeout, [&u] { u.Atiende(); });
        t.start(20);
        platform::FileDialogRequest r;
        r.title = "Worksheet";
        r.folder = c.carpeta;
        r.proposedName = c.propuesto;
        r.filter = "Worksheet (*.col)|*.col";
        platform::qt::QtFileDialogs dialogos;
        EXPECT_FALSE(c.abrir ? dialogos.open(r) : dialogos.save(r)) << c.que;
        t.stop();
        ASSERT_EQ(u.carpetas.size(), 1u) << c.que;
        EXPECT_EQ(u.carpetas[0], c.carpetaVista) << c.que;
        if (!c.inicio.isEmpty()) {
            EXPECT_EQ(u.inicios[0], c.inicio) << c.que;
        }
    }
}

}  // namespace
