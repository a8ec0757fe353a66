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
#include <QGridLayout>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPrinterInfo>
#include <QProcess>
#include <QSettings>
#include <QSpacerItem>
#include <QStandardPaths>
#include <QStringList>
#include <QTimer>
#include <QUrl>

#include <unistd.h>

#include "platform/files.h"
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

namespace {

// The name stored in the file for a section or key asked for in any letter case.
QString Busca(const QStringList& nombres, const QString& buscado) {
    for (const QString& n : nombres)
        if (n.compare(buscado, Qt::CaseInsensitive) == 0) return n;
    return {};
}

}  // namespace

QString QtSettingsStore::archivo(const std::string& app) const {
    if (!archivo_.isEmpty()) return archivo_;
    QString carpeta = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return carpeta + "/" + ToQString(app) + ".ini";
}

std::optional<QString> QtSettingsStore::Lee(const std::string& app, const std::string& section,
                                            const std::string& key) const {
    QSettings s(archivo(app), QSettings::IniFormat);
    const QString grupo = Busca(s.childGroups(), ToQString(section));
    if (grupo.isEmpty()) return std::nullopt;
    s.beginGroup(grupo);
    const QString clave = Busca(s.childKeys(), ToQString(key));
    if (clave.isEmpty()) return std::nullopt;
    return s.value(clave).toString();
}

void QtSettingsStore::Escribe(const std::string& app, const std::string& section, const std::string& key,
                              const QString& value) {
    QSettings s(archivo(app), QSettings::IniFormat);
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
    const std::optional<QString> v = Lee(app, section, key);
    return v ? FromQString(*v) : defecto;
}

void QtSettingsStore::set(const std::string& app, const std::string& section, const std::string& key,
                          const std::string& value) {
    Escribe(app, section, key, ToQString(value));
}

std::string QtSettingsStore::getPath(const std::string& app, const std::string& section, const std::string& key,
                                     const std::string& defecto) const {
    const std::optional<QString> v = Lee(app, section, key);
    return v ? PathFromQString(*v) : defecto;
}

void QtSettingsStore::setPath(const std::string& app, const std::string& section, const std::string& key,
                              const std::string& path) {
    Escribe(app, section, key, PathToQString(path));
}

void QtSettingsStore::remove(const std::string& app, const std::string& section, const std::string& key) {
    QSettings s(archivo(app), QSettings::IniFormat);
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

std::optional<std::string> QtFileDialogs::open(const FileDialogRequest& r) {
    QFileDialog::Options o;
    QString nombre = QFileDialog::getOpenFileName(owner_, ToQString(r.title), PathToQString(r.folder),
                                                  FiltroQt(r.filter), nullptr, o);
    if (nombre.isEmpty()) return std::nullopt;
    if (r.mustExist && !QFileInfo::exists(nombre)) return std::nullopt;
    return PathFromQString(QDir::toNativeSeparators(nombre));
}

std::optional<std::string> QtFileDialogs::save(const FileDialogRequest& r) {
    // The caller adds the extension and asks about the final name; asking here too would
    // be about a name that may not be the one written.
    const QFileDialog::Options o = QFileDialog::DontConfirmOverwrite;
    QString inicio = PathToQString(r.folder);
    if (!r.proposedName.empty()) {
        const QFileInfo propuesto(PathToQString(r.proposedName));
        inicio = propuesto.isAbsolute() ? propuesto.filePath() : inicio + "/" + propuesto.fileName();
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

QString DataFolder() {
    return PathToQString(platform::DataFolder(PathFromQString(QCoreApplication::applicationDirPath())));
}

}  // namespace platform::qt
