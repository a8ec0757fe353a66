#include "platform/qt/qt_desktop.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QImageReader>
#include <QGridLayout>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPrinterInfo>
#include <QProcess>
#include <QSettings>
#include <QSpacerItem>
#include <QStringList>
#include <QTimer>
#include <QUrl>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <system_error>

#include "platform/cp1252.h"
#include "platform/files.h"
#include "platform/process.h"
#include "platform/qt/qt_fonts.h"

namespace platform::qt {

QString PathToQString(const std::string& path) { return QFile::decodeName(QByteArray::fromStdString(path)); }

std::string PathFromQString(const QString& path) { return QFile::encodeName(path).toStdString(); }

bool QtPuedeNombrar(const std::string& path) { return PathFromQString(PathToQString(path)) == path; }

std::string CarpetaNombrable(const std::string& carpeta) {
    std::string c = carpeta;
    while (!c.empty() && !QtPuedeNombrar(c)) {
        const size_t barra = c.find_last_of('/');
        c = barra == std::string::npos ? std::string() : barra == 0 ? std::string("/") : c.substr(0, barra);
    }
    return c;
}

std::string RutaDeUrl(const QUrl& url) {
    if (!url.isLocalFile()) return {};
    QByteArray ruta = QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
    // A file on another machine, named as toLocalFile names it.
    const QString maquina = url.host(QUrl::FullyEncoded);
    if (!maquina.isEmpty()) ruta = "//" + maquina.toLatin1() + (ruta.startsWith('/') ? "" : "/") + ruta;
    return ruta.toStdString();
}

QImage LeeImagen(const std::string& path) {
    // Not blocking: a pipe or a device under the name would hold the window forever.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return {};
    struct stat st {};
    QFile archivo;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) ||
        !archivo.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return {};
    }
    QImage img;
    auto lee = [&archivo, &img](const QByteArray& formato) {
        if (!archivo.seek(0)) return false;
        QImageReader lector(&archivo, formato);
        lector.setAutoTransform(false);
        return lector.read(&img);
    };
    // Told by the contents; failing that by the extension, which is all some formats
    // have to say what they are.
    const size_t punto = path.find_last_of("./");
    const QByteArray extension =
        punto != std::string::npos && path[punto] == '.' ? QByteArray::fromStdString(path.substr(punto + 1)) : "";
    if (lee({}) || (!extension.isEmpty() && lee(extension.toLower()))) return img;
    return {};
}

namespace {

// The name stored in the file for a section or key asked for in any letter case.
QString Busca(const QStringList& nombres, const QString& buscado) {
    for (const QString& n : nombres)
        if (n.compare(buscado, Qt::CaseInsensitive) == 0) return n;
    return {};
}

}  // namespace

QtSettingsStore::QtSettingsStore() : carpeta_(platform::CarpetaAjustesUsuario()) {}

QtSettingsStore::QtSettingsStore(const std::string& archivo) {
    const size_t barra = archivo.find_last_of('/');
    carpeta_ = barra == std::string::npos ? std::string(".") : barra == 0 ? std::string("/") : archivo.substr(0, barra);
    nombre_ = barra == std::string::npos ? archivo : archivo.substr(barra + 1);
}

QtSettingsStore::~QtSettingsStore() {
    if (fd_ >= 0) ::close(fd_);
}

QString QtSettingsStore::carpetaQt(bool crea) const {
    if (QtPuedeNombrar(carpeta_)) return PathToQString(carpeta_);
    // QSettings takes only a name Qt encodes: the folder is reached through a descriptor
    // of it, opened by its bytes. Its number is stable while the store lives, and so is
    // the name QSettings keeps the file by.
    if (fd_ < 0) {
        std::error_code ec;
        if (crea) std::filesystem::create_directories(carpeta_, ec);
        fd_ = ::open(carpeta_.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        if (fd_ < 0) return {};
    }
    return QStringLiteral("/proc/self/fd/%1").arg(fd_);
}

QString QtSettingsStore::archivo(const std::string& app, bool crea) const {
    // The file's own name is ours (the application's, in UTF-8), always one Qt can name.
    const QString nombre = PathToQString(nombre_.empty() ? Cp1252ToUtf8(app) + ".ini" : nombre_);
    const QString carpeta = carpetaQt(crea);
    return carpeta.isEmpty() ? QString() : carpeta + "/" + nombre;
}

void QtSettingsStore::AcogeAjustesDeQt() const {
    const QString carpeta = carpetaQt(true);
    if (carpeta.isEmpty()) return;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, carpeta);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, carpeta);
}

std::optional<QVariant> QtSettingsStore::Lee(const std::string& app, const std::string& section,
                                             const std::string& key) const {
    const QString ruta = archivo(app);
    if (ruta.isEmpty()) return std::nullopt;
    QSettings s(ruta, QSettings::IniFormat);
    const QString grupo = Busca(s.childGroups(), ToQString(section));
    if (grupo.isEmpty()) return std::nullopt;
    s.beginGroup(grupo);
    const QString clave = Busca(s.childKeys(), ToQString(key));
    if (clave.isEmpty()) return std::nullopt;
    return s.value(clave);
}

void QtSettingsStore::Escribe(const std::string& app, const std::string& section, const std::string& key,
                              const QVariant& value) {
    const QString ruta = archivo(app, true);
    if (ruta.isEmpty()) return;
    QSettings s(ruta, QSettings::IniFormat);
    QString grupo = Busca(s.childGroups(), ToQString(section));
    if (grupo.isEmpty()) grupo = ToQString(section);
    s.beginGroup(grupo);
    QString clave = Busca(s.childKeys(), ToQString(key));
    if (clave.isEmpty()) clave = ToQString(key);
    s.setValue(clave, value);
    s.endGroup();
    s.sync();
}

std::string QtSettingsStore::get(const std::string& app, const std::string& section, const std::string& key,
                                 const std::string& defecto) const {
    const std::optional<QVariant> v = Lee(app, section, key);
    return v ? FromQString(v->toString()) : defecto;
}

void QtSettingsStore::set(const std::string& app, const std::string& section, const std::string& key,
                          const std::string& value) {
    Escribe(app, section, key, ToQString(value));
}

std::string QtSettingsStore::getPath(const std::string& app, const std::string& section, const std::string& key,
                                     const std::string& defecto) const {
    const std::optional<QVariant> v = Lee(app, section, key);
    if (!v) return defecto;
    if (v->typeId() == QMetaType::QByteArray) return v->toByteArray().toStdString();
    return PathFromQString(v->toString());
}

void QtSettingsStore::setPath(const std::string& app, const std::string& section, const std::string& key,
                              const std::string& path) {
    // A name Qt spells stays readable text in the file, as every other program reads it.
    Escribe(app, section, key,
            QtPuedeNombrar(path) ? QVariant(PathToQString(path)) : QVariant(QByteArray::fromStdString(path)));
}

void QtSettingsStore::remove(const std::string& app, const std::string& section, const std::string& key) {
    const QString ruta = archivo(app);
    if (ruta.isEmpty()) return;
    QSettings s(ruta, QSettings::IniFormat);
    const QString grupo = Busca(s.childGroups(), ToQString(section));
    if (grupo.isEmpty()) return;
    s.beginGroup(grupo);
    const QString clave = Busca(s.childKeys(), ToQString(key));
    if (!clave.isEmpty()) s.remove(clave);
    s.endGroup();
    s.sync();
}

// ---------------------------------------------------------------------------------

std::string QtClipboard::text() const {
    QClipboard* c = QGuiApplication::clipboard();
    return c ? FromQString(c->text()) : std::string();
}

void QtClipboard::setText(const std::string& text) {
    if (QClipboard* c = QGuiApplication::clipboard()) c->setText(ToQString(text));
}

void QtClipboard::clear() {
    if (QClipboard* c = QGuiApplication::clipboard()) c->clear();
}

// ---------------------------------------------------------------------------------

std::vector<std::string> QtPrinters::deviceNames() const {
    std::vector<std::string> r;
    for (const QString& n : QPrinterInfo::availablePrinterNames()) r.push_back(FromQString(n));
    r.push_back(pdf_);
    return r;
}

std::string QtPrinters::current() const {
    if (!elegida_.empty()) return elegida_;
    const std::string predeterminada = FromQString(QPrinterInfo::defaultPrinterName());
    if (!predeterminada.empty()) return predeterminada;
    // Printers but no default one: the first stands in, so a job always has a printer.
    const std::vector<std::string> todas = deviceNames();
    return todas.empty() ? std::string() : todas.front();
}

bool QtPrinters::setCurrent(const std::string& deviceName) {
    for (const auto& n : deviceNames()) {
        if (n == deviceName) {
            elegida_ = deviceName;
            return true;
        }
    }
    return false;
}

// ---------------------------------------------------------------------------------

namespace {

// One run of the opener, answered once. It owns itself and lives until the opener ends,
// however long that takes, even past the program's end: destroying a running QProcess
// kills it, and a plain desktop's xdg-open may still be starting the viewer, or waiting
// for it. Its end is still collected while the program runs, so it leaves no zombie.
class Apertura final : public QObject {
public:
    Apertura(const QString& abridor, const QString& destino, int plazoMs, std::weak_ptr<int> shell,
             std::function<void(bool)> respuesta)
        : shell_(std::move(shell)), respuesta_(std::move(respuesta)) {
        auto* p = new QProcess(this);
        p->setProgram(abridor);
        p->setArguments({destino});
        // Nothing ties it to us: no pipe it could write into after we are gone, and a
        // session of its own, away from the terminal and the signals of ours.
        p->setStandardInputFile(QProcess::nullDevice());
        p->setStandardOutputFile(QProcess::nullDevice());
        p->setStandardErrorFile(QProcess::nullDevice());
        p->setChildProcessModifier([] { ::setsid(); });
        connect(p, &QProcess::finished, this, [this](int codigo, QProcess::ExitStatus estado) {
            Responde(estado == QProcess::NormalExit && codigo == 0);
            deleteLater();
        });
        connect(p, &QProcess::errorOccurred, this, [this](QProcess::ProcessError e) {
            if (e != QProcess::FailedToStart) return;
            Responde(false);
            deleteLater();
        });
        // Still running: it found a way to open the target and waits on it.
        QTimer::singleShot(plazoMs, this, [this] { Responde(true); });
        p->start();
    }

private:
    void Responde(bool abierto) {
        if (!respuesta_) return;
        // Cleared first: the answer may show a modal message, during which the opener ends
        // or the deadline passes.
        const std::function<void(bool)> r = std::move(respuesta_);
        respuesta_ = nullptr;
        if (!shell_.expired()) r(abierto);
    }

    std::weak_ptr<int> shell_;
    std::function<void(bool)> respuesta_;
};

}  // namespace

QtShell::QtShell(QString abridor, int plazoMs)
    : abridor_(std::move(abridor)), plazoMs_(plazoMs), vivo_(std::make_shared<int>(0)) {}

QtShell::~QtShell() = default;

void QtShell::open(const std::string& target, std::function<void(bool)> answer) {
    // A document whose path Qt cannot name (not UTF-8) goes as a file URL of its bytes,
    // percent-encoded: an opener takes that and decodes it back to the same bytes.
    struct stat st;
    if (!target.empty() && !QtPuedeNombrar(target) && ::stat(target.c_str(), &st) == 0) {
        std::string ruta = target;
        if (ruta[0] != '/') {
            char actual[PATH_MAX];
            if (::getcwd(actual, sizeof actual)) ruta = std::string(actual) + "/" + ruta;
        }
        const QByteArray url = "file://" + QByteArray::fromStdString(ruta).toPercentEncoding("/");
        new Apertura(abridor_, QString::fromLatin1(url), plazoMs_, vivo_, std::move(answer));
        return;
    }
    // A document is named by its path, a page or a mail link by a text.
    const QString comoRuta = PathToQString(target);
    const QString t = QFileInfo::exists(comoRuta) ? comoRuta : ToQString(target);
    QUrl url = QFileInfo::exists(t) ? QUrl::fromLocalFile(QFileInfo(t).absoluteFilePath()) : QUrl::fromUserInput(t);
    if (t.isEmpty() || !url.isValid()) {
        answer(false);
        return;
    }
    // A file is given by its path, which every opener and viewer takes.
    QString destino = url.toString(QUrl::FullyEncoded);
    if (url.isLocalFile()) {
        const QFileInfo archivo(url.toLocalFile());
        if (!archivo.exists()) {
            answer(false);
            return;
        }
        destino = archivo.absoluteFilePath();
    }
    new Apertura(abridor_, destino, plazoMs_, vivo_, std::move(answer));
}

// ---------------------------------------------------------------------------------

QString QtFileDialogs::FiltroQt(const std::string& filtro) {
    const QStringList partes = ToQString(filtro).split('|');
    QStringList r;
    for (int i = 0; i + 1 < partes.size(); i += 2) {
        QString descripcion = partes[i];
        const QString patron = partes[i + 1];
        if (!descripcion.contains('(')) descripcion += " (" + patron + ")";
        r << descripcion;
    }
    return r.join(";;");
}

namespace {

// Where a dialog starts for a folder or a file's path: the dialog shows only folders Qt
// can name, so the nearest of them above (a folder it cannot show sends it to the list
// of drives instead).
QString InicioDialogo(const std::string& ruta, bool esArchivo) {
    if (!esArchivo || QtPuedeNombrar(ruta)) return PathToQString(esArchivo ? ruta : CarpetaNombrable(ruta));
    const size_t barra = ruta.find_last_of('/');
    const std::string carpeta = CarpetaNombrable(barra == 0 ? std::string("/") : ruta.substr(0, barra));
    return PathToQString((carpeta.empty() || carpeta.back() == '/' ? carpeta : carpeta + "/") + ruta.substr(barra + 1));
}

}  // namespace

std::optional<std::string> QtFileDialogs::open(const FileDialogRequest& r) {
    QFileDialog::Options o;
    QString nombre = QFileDialog::getOpenFileName(owner_, ToQString(r.title), InicioDialogo(r.folder, false),
                                                  FiltroQt(r.filter), nullptr, o);
    if (nombre.isEmpty()) return std::nullopt;
    if (r.mustExist && !QFileInfo::exists(nombre)) return std::nullopt;
    return PathFromQString(QDir::toNativeSeparators(nombre));
}

std::optional<std::string> QtFileDialogs::save(const FileDialogRequest& r) {
    // The caller adds the extension and asks about the final name; asking here too would
    // be about a name that may not be the one written.
    const QFileDialog::Options o = QFileDialog::DontConfirmOverwrite;
    QString inicio = InicioDialogo(r.folder, false);
    if (!r.proposedName.empty()) {
        const QFileInfo propuesto(PathToQString(r.proposedName));
        inicio = propuesto.isAbsolute() ? InicioDialogo(r.proposedName, true) : inicio + "/" + propuesto.fileName();
    }
    const QString nombre = QFileDialog::getSaveFileName(owner_, ToQString(r.title), inicio, FiltroQt(r.filter), nullptr, o);
    if (nombre.isEmpty()) return std::nullopt;
    return PathFromQString(QDir::toNativeSeparators(nombre));
}

// ---------------------------------------------------------------------------------

void QtMessageBoxes::MinimoParaTitulo(QMessageBox& m) {
    // Qt leaves 50 pixels beside the title for the frame; a window manager's title bar
    // with its icon and three buttons takes more, and a short text then cuts the title
    // down to "...". A spacer as wide as the whole title bar keeps the title readable.
    QFont f = QApplication::font("QMdiSubWindowTitleBar");
    f.setBold(true);
    const int ancho = QFontMetrics(f).horizontalAdvance(m.windowTitle()) + kMarcoTitulo;
    if (auto* g = qobject_cast<QGridLayout*>(m.layout()))
        g->addItem(new QSpacerItem(ancho, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), g->rowCount(), 0, 1,
                   g->columnCount());
}

Answer QtMessageBoxes::show(const std::string& text, const std::string& title, Icon icon, Buttons buttons,
                            bool defaultNo) {
    QMessageBox m(owner_);
    m.setWindowTitle(ToQString(title.empty() ? titulo_ : title));
    QString t = ToQString(text);
    t.replace("\r\n", "\n");
    m.setText(t);
    switch (icon) {
        case Icon::Exclamation: m.setIcon(QMessageBox::Warning); break;
        case Icon::Critical: m.setIcon(QMessageBox::Critical); break;
        case Icon::Question: m.setIcon(QMessageBox::Question); break;
        case Icon::Information: m.setIcon(QMessageBox::Information); break;
        case Icon::None: m.setIcon(QMessageBox::NoIcon); break;
    }
    switch (buttons) {
        case Buttons::Ok: m.setStandardButtons(QMessageBox::Ok); break;
        case Buttons::OkCancel: m.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
        case Buttons::YesNo:
            m.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            m.setDefaultButton(defaultNo ? QMessageBox::No : QMessageBox::Yes);
            break;
        case Buttons::YesNoCancel:
            m.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            m.setDefaultButton(defaultNo ? QMessageBox::No : QMessageBox::Yes);
            break;
    }
    // Last: setting the icon lays the box out anew.
    MinimoParaTitulo(m);
    const int r = m.exec();
    switch (r) {
        case QMessageBox::Yes: return Answer::Yes;
        case QMessageBox::No: return Answer::No;
        case QMessageBox::Ok: return Answer::Ok;
        default: break;
    }
    // Closing the box by its title bar: the safe answer.
    return buttons == Buttons::Ok ? Answer::Ok : (buttons == Buttons::YesNo ? Answer::No : Answer::Cancel);
}

void QtEvents::runPending() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

// ---------------------------------------------------------------------------------

std::string DataFolder() {
    const std::string exe = platform::RutaEsteProceso();
    const size_t barra = exe.rfind('/');
    if (barra == std::string::npos) return platform::DataFolder(PathFromQString(QCoreApplication::applicationDirPath()));
    return platform::DataFolder(barra == 0 ? std::string("/") : exe.substr(0, barra));
}

}  // namespace platform::qt
