// The Qt shell and save dialog as a user meets them: the shell says when nothing could
// open a file or an address, and the save dialog returns the name typed, asking nothing
// (its caller adds the extension and asks about the final name). (The shell opening a
// file in a registered program is run on a real desktop by tests/desktop/smoke_test.sh.)
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <optional>
#include <string>
#include <vector>

#include "platform/qt/qt_desktop.h"
#include "qt_test_app.h"

namespace {

// A desktop of our own for xdg-mime: no programs but those registered here, the system's
// MIME database kept. The variables are put back afterwards.
class EscritorioVacio {
public:
    EscritorioVacio() {
        for (const char* v : kVariables) previas_.push_back({v, qgetenv(v), qEnvironmentVariableIsSet(v)});
        const QString d = dir_.path();
        for (const char* sub : {"config", "sysconfig", "data/applications", "sysdata"}) QDir().mkpath(d + "/" + sub);
        QFile::link("/usr/share/mime", d + "/sysdata/mime");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(d + "/config"));
        qputenv("XDG_CONFIG_DIRS", QFile::encodeName(d + "/sysconfig"));
        qputenv("XDG_DATA_HOME", QFile::encodeName(d + "/data"));
        qputenv("XDG_DATA_DIRS", QFile::encodeName(d + "/sysdata"));
        qunsetenv("XDG_CURRENT_DESKTOP");
        qunsetenv("DESKTOP_SESSION");
        qunsetenv("BROWSER");
    }
    ~EscritorioVacio() {
        for (const auto& p : previas_) {
            if (p.puesta) qputenv(p.nombre, p.valor);
            else qunsetenv(p.nombre);
        }
    }
    QString carpeta() const { return dir_.path(); }

    // A program that is the default for the types.
    void Registra(const QStringList& tipos) {
        Escribe(dir_.path() + "/data/applications/visor-falso.desktop",
                "[Desktop Entry]\nType=Application\nName=Viewer\nExec=true %f\nMimeType=" + tipos.join(';') + ";\n");
        Escribe(dir_.path() + "/config/mimeapps.list",
                "[Default Applications]\n" + tipos.join("=visor-falso.desktop\n") + "=visor-falso.desktop\n");
    }

    static void Escribe(const QString& ruta, const QString& texto) {
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(texto.toUtf8());
    }

private:
    static constexpr const char* kVariables[] = {"XDG_CONFIG_HOME", "XDG_CONFIG_DIRS", "XDG_DATA_HOME",
                                                 "XDG_DATA_DIRS",   "XDG_CURRENT_DESKTOP", "DESKTOP_SESSION",
                                                 "BROWSER"};
    struct Previa {
        const char* nombre;
        QByteArray valor;
        bool puesta;
    };
    QTemporaryDir dir_;
    std::vector<Previa> previas_;
};

bool HayXdgMime() { return !QStandardPaths::findExecutable("xdg-mime").isEmpty(); }

TEST(ShellQt, AFileThatIsNotThereOrThatNoProgramTakesIsAFailure) {
    qt_test::EnsureApp();
    EscritorioVacio escritorio;
    platform::qt::QtShell shell;
    const std::string manual = escritorio.carpeta().toStdString() + "/Manual.pdf";
    for (const std::string& t : {manual, "file://" + manual}) {
        EXPECT_EQ(platform::qt::QtShell::HayPrograma(t), false) << t;
        EXPECT_FALSE(shell.open(t)) << t;
    }

    if (!HayXdgMime()) GTEST_SKIP() << "no xdg-mime";
    EscritorioVacio::Escribe(QString::fromStdString(manual), "%PDF-1.4\n%%EOF\n");
    const std::vector<std::string> destinos = {manual, "mailto:someone@example.org", "https://www.example.org/"};
    for (const std::string& t : destinos) {
        EXPECT_EQ(platform::qt::QtShell::HayPrograma(t), false) << t;
        EXPECT_FALSE(shell.open(t)) << t;
    }
    escritorio.Registra({"application/pdf", "x-scheme-handler/mailto", "x-scheme-handler/https"});
    for (const std::string& t : destinos) EXPECT_EQ(platform::qt::QtShell::HayPrograma(t), true) << t;
}

// Answers the modal windows of the save dialog as they come: a name for each file dialog
// (nothing = Cancel), Yes or No for each question, whose texts are kept.
struct Usuario {
    std::vector<std::optional<QString>> nombres;
    std::vector<bool> respuestas;
    std::vector<std::string> preguntas;
    std::vector<QString> inicios;  // the name each file dialog started at

    void Atiende() {
        QWidget* w = QApplication::activeModalWidget();
        if (auto* d = qobject_cast<QFileDialog*>(w)) {
            if (!d->isVisible() || d->property("atendido").toBool()) return;
            d->setProperty("atendido", true);
            inicios.push_back(d->selectedFiles().value(0));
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
    EscritorioVacio::Escribe(d + "/sheet.col", "x");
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
        Usuario u{{c.nombre}, {}, {}, {}};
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

}  // namespace
