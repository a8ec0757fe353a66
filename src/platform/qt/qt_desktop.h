// The desktop services on Qt: settings in an INI file under the user's config folder,
// the system clipboard, the printers, the shell, the file dialogs, message boxes and
// letting paint and timer events run.
#pragma once

#include <QImage>
#include <QString>
#include <QUrl>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/desktop.h"

class QMessageBox;
class QWidget;

namespace platform::qt {

// A path as the file system holds it and back, at the boundary with Qt: neither is a
// text, and neither goes through ToQString/FromQString.
QString PathToQString(const std::string& path);
std::string PathFromQString(const QString& path);
// Whether Qt can name the path: its bytes come back from PathToQString unchanged (a name
// that is not UTF-8 does not). A path Qt cannot name can only be opened by its bytes.
bool QtPuedeNombrar(const std::string& path);
// The folder itself when Qt can name it, else the nearest folder above it that it can
// (what a file dialog can start in); empty when none can.
std::string CarpetaNombrable(const std::string& carpeta);
// The local file a URL names (a dropped file), as the file system's bytes: taken from
// the URL's percent-encoding, which keeps a name that is not UTF-8. Empty when the URL
// names no local file.
std::string RutaDeUrl(const QUrl& url);
// The picture in a file, the file opened by its bytes (never by a name Qt decodes) and
// read as it is stored, without the turn a photo's orientation asks for. A null image
// when the file is missing, not a plain file or not a picture.
QImage LeeImagen(const std::string& path);

// One INI file per application name, "<config folder>/<app>.ini", unless a file is given
// (tests). Keys and sections are found without regard to case; texts are cp1252. A path
// is kept as the Unicode name of its file (as texts written before were too) when it is
// UTF-8, else as its bytes (an @ByteArray value). A folder Qt cannot name is opened by
// its bytes, and reached through that open folder for the store's life.
class QtSettingsStore final : public SettingsStore {
public:
    // The user's settings, in the config folder the environment names.
    QtSettingsStore();
    // Every application's settings in this one file (a path).
    explicit QtSettingsStore(const std::string& archivo);
    explicit QtSettingsStore(const QString& archivo) : QtSettingsStore(PathFromQString(archivo)) {}
    ~QtSettingsStore() override;
    QtSettingsStore(const QtSettingsStore&) = delete;
    QtSettingsStore& operator=(const QtSettingsStore&) = delete;
    std::string get(const std::string& app, const std::string& section, const std::string& key,
                    const std::string& defecto) const override;
    void set(const std::string& app, const std::string& section, const std::string& key,
             const std::string& value) override;
    void remove(const std::string& app, const std::string& section, const std::string& key) override;
    std::string getPath(const std::string& app, const std::string& section, const std::string& key,
                        const std::string& defecto) const override;
    void setPath(const std::string& app, const std::string& section, const std::string& key,
                 const std::string& path) override;

    // The file the settings of an application live in, as QSettings is to open it; empty
    // when the folder cannot be reached (`crea`: made when missing).
    QString archivo(const std::string& app, bool crea = false) const;
    // Qt keeps settings of its own (the file dialogs' recent folders) in the user's config
    // folder, which it finds by a name it decodes: this points it to the folder the store
    // reaches by its bytes, so that nothing is written beside a home whose name is not UTF-8.
    void AcogeAjustesDeQt() const;

private:
    // The folder, as Qt is to name it; empty when it cannot be reached.
    QString carpetaQt(bool crea) const;
    std::optional<QVariant> Lee(const std::string& app, const std::string& section, const std::string& key) const;
    void Escribe(const std::string& app, const std::string& section, const std::string& key, const QVariant& value);
    std::string carpeta_;  // a path
    std::string nombre_;   // the file in it; empty: "<app>.ini"
    mutable int fd_ = -1;  // the folder, opened when Qt cannot name it
};

class QtClipboard final : public Clipboard {
public:
    std::string text() const override;
    void setText(const std::string& text) override;
    void clear() override;
};

// The system's printers, then the printer that writes a PDF file, which is always there
// (named in the build's language by the program).
class QtPrinters final : public Printers {
public:
    explicit QtPrinters(std::string impresoraPdf = "PDF file") : pdf_(std::move(impresoraPdf)) {}
    std::vector<std::string> deviceNames() const override;
    std::string current() const override;
    bool setCurrent(const std::string& deviceName) override;

private:
    std::string pdf_;
    std::string elegida_;
};

// Opens through an opener program (xdg-open) and takes its word for the result: a local
// file that is not there fails at once; an opener that cannot start, or that ends with an
// error before the deadline, failed; one that ended well, or is still running at the
// deadline (a plain desktop's xdg-open waits for the viewer it started), opened. The
// opener runs in a session of its own and is never stopped by us, so what it opened
// outlives the program.
class QtShell final : public Shell {
public:
    static constexpr int kPlazoMs = 10000;
    explicit QtShell(QString abridor = QStringLiteral("xdg-open"), int plazoMs = kPlazoMs);
    ~QtShell() override;
    void open(const std::string& target, std::function<void(bool opened)> answer) override;

private:
    QString abridor_;
    int plazoMs_;
    // The openers still running answer only while this lives.
    std::shared_ptr<int> vivo_;
};

// Filters are given as "Description (*.ext)|*.ext|..." pairs.
class QtFileDialogs final : public FileDialogs {
public:
    explicit QtFileDialogs(QWidget* owner = nullptr) : owner_(owner) {}
    void setOwner(QWidget* owner) { owner_ = owner; }
    std::optional<std::string> open(const FileDialogRequest& r) override;
    std::optional<std::string> save(const FileDialogRequest& r) override;
    // "A (*.a)|*.a|B|*.*" as Qt wants it: "A (*.a);;B (*.*)".
    static QString FiltroQt(const std::string& filtro);

private:
    QWidget* owner_;
};

class QtMessageBoxes final : public MessageBoxes {
public:
    QtMessageBoxes(std::string tituloAplicacion, QWidget* owner = nullptr)
        : titulo_(std::move(tituloAplicacion)), owner_(owner) {}
    void setOwner(QWidget* owner) { owner_ = owner; }
    Answer show(const std::string& text, const std::string& title, Icon icon, Buttons buttons,
                bool defaultNo = false) override;

    // Room a window manager's title bar needs beside the title text (icon, buttons).
    static constexpr int kMarcoTitulo = 140;
    // Makes the box at least as wide as its title bar needs.
    static void MinimoParaTitulo(QMessageBox& m);

private:
    std::string titulo_;
    QWidget* owner_;
};

class QtEvents final : public Events {
public:
    void runPending() override;
};

// The running program's data folder (platform::DataFolder of the executable's folder),
// a path: the executable is named by the system's bytes, not by Qt's decoded name.
std::string DataFolder();

}  // namespace platform::qt
