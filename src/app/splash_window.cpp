/*
 * Builds the frameless start-up and About window: a drawn flask picture, titles, version,
 * home-page and mail links and a notice, some of them hidden in the TEQA edition. At start-up a
 * 400 ms single-shot timer calls mostrarPrincipal_ and closes the window. Form_Unload, reached
 * from done however the window ends, stops the timer and calls mostrarPrincipal_ unless
 * descargado_ is already set. The About variant has no callback and runs modally. The free
 * functions build captions and open web pages or the manual through the platform shell, showing a
 * message only when the shell reports failure.
 */
#include "app/splash_window.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>

#include "app/app_texts.h"
#include "app/main_logic.h"
#include "platform/cp1252.h"
#include "wizard/dialog_frame.h"

namespace app {

namespace {

constexpr int kVersionMayor = 1;
constexpr int kVersionMenor = 7;

// Texts are held in cp1252 and reach Qt through UTF-8.
QString Q(const std::string& cp1252) { return QString::fromStdString(platform::Cp1252ToUtf8(cp1252)); }

// The contact address of the edition.
std::string Correo() {
    return document::kEdicion == document::Edicion::TEQA ? textos::splash::CorreoTEQA : kCorreoContacto;
}

// Sizes are in pixels, matching the fixed pixel geometry the labels are placed at.
QFont Arial(int px, bool negrita = false) {
    QFont f("Arial");
    f.setPixelSize(px);
    f.setBold(negrita);
    return f;
}

// A flask with a coloured liquid: the program's picture.
QImage ImagenMatraz() {
    // The 120 by 150 canvas is the size Image1 is given in the constructor.
    QImage img = wizard::LienzoNitido(120, 150);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    QPainterPath matraz;
    matraz.moveTo(48, 10);
    matraz.lineTo(48, 58);
    matraz.lineTo(12, 132);
    matraz.quadTo(10, 140, 20, 140);
    matraz.lineTo(100, 140);
    matraz.quadTo(110, 140, 108, 132);
    matraz.lineTo(72, 58);
    matraz.lineTo(72, 10);
    matraz.closeSubpath();
    QPainterPath liquido;
    liquido.moveTo(33, 90);
    liquido.lineTo(87, 90);
    liquido.lineTo(108, 132);
    liquido.quadTo(110, 140, 100, 140);
    liquido.lineTo(20, 140);
    liquido.quadTo(10, 140, 12, 132);
    liquido.closeSubpath();
    p.fillPath(matraz, QColor(240, 244, 252));
    QLinearGradient g(0, 90, 0, 140);
    g.setColorAt(0, QColor(120, 150, 230));
    g.setColorAt(1, QColor(64, 64, 160));
    // Cutting the liquid to the flask outline keeps its fill inside the glass at the rounded
    // bottom corners.
    p.fillPath(liquido.intersected(matraz), g);
    p.setPen(QPen(QColor(64, 64, 128), 3));
    p.drawPath(matraz);
    // The lip runs 6 px past each side of the neck, which spans 48 to 72.
    p.drawLine(QPointF(42, 10), QPointF(78, 10));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 200));
    // Three translucent white bubbles in the liquid, which starts at y 90.
    p.drawEllipse(QPointF(50, 112), 5, 5);
    p.drawEllipse(QPointF(64, 100), 3, 3);
    p.drawEllipse(QPointF(74, 122), 4, 4);
    return img;
}

}  // namespace

std::string CaptionPaginaInicio() { return std::string("Home page: ") + kPaginaInicio + "..."; }

std::string CaptionProducto(const ProductoHermano& p) {
    return std::string("      - ") + p.nombre + ": " + p.materia;
}

void AbrirPaginaWeb(const std::string& direccion, platform::Shell& shell, platform::MessageBoxes& mensajes) {
    // The callback copies direccion because the shell may answer after this call returns; mensajes
    // is held by reference and must outlive that answer.
    shell.open(direccion, [direccion, &mensajes](bool abierta) {
        using namespace textos::splash;
        // The German build reports nothing.
        if (abierta || *PaginaFallo() == '\0') return;
        mensajes.show(PaginaFallo() + direccion + PaginaFalloFin(), PaginaFalloTitulo(),
                      platform::Icon::Exclamation, platform::Buttons::Ok);
    });
}

std::string RutaManual(const std::string& carpetaPrograma) {
    // With folder "/opt/x" the path is "/opt/x/Manual_" followed by IDPROD and ".pdf".
    return carpetaPrograma + "/Manual_" + IDPROD + ".pdf";
}

void AbrirManual(const std::string& carpetaPrograma, platform::Shell& shell, platform::MessageBoxes& mensajes) {
    const std::string ruta = RutaManual(carpetaPrograma);
    shell.open(ruta, [ruta, &mensajes](bool abierto) {
        if (abierto) return;
        mensajes.show("Cannot find/open file " + platform::PathAsText(ruta), "Error", platform::Icon::Exclamation,
                      platform::Buttons::Ok);
    });
}

std::string TextoVersion() {
    // With major 1 and minor 7 this gives the Version() caption followed by "1.7".
    return textos::splash::Version() + std::to_string(kVersionMayor) + "." + std::to_string(kVersionMenor);
}

FormSplash::FormSplash(bool acercaDe, platform::Shell& shell, platform::MessageBoxes& mensajes,
                       std::function<void()> mostrarPrincipal, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      shell_(shell),
      mensajes_(mensajes),
      mostrarPrincipal_(std::move(mostrarPrincipal)) {
    // The controls below sit at absolute pixel positions that assume this fixed 520 by 300 size.
    setFixedSize(520, 300);
    setWindowTitle(QString::fromLatin1(kNombreAplicacion));
    setObjectName("FormSplash");
    setStyleSheet("#FormSplash { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff, "
                  "stop:1 #dde3f4); border: 1px solid rgb(130, 138, 170); }");
    // Without this attribute the stylesheet's gradient and border would not be painted on the
    // dialog itself.
    setAttribute(Qt::WA_StyledBackground, true);

    Image1 = new QLabel(this);
    Image1->setPixmap(QPixmap::fromImage(ImagenMatraz()));
    Image1->setGeometry(30, 40, 120, 150);

    LblTIT1 = new QLabel(Q(textos::splash::Titulo1()), this);
    LblTIT1->setFont(Arial(30, true));
    LblTIT1->setStyleSheet("color: rgb(64, 64, 128);");
    LblTIT1->setGeometry(170, 36, 330, 40);
    LblTIT2 = new QLabel(Q(textos::splash::Titulo2()), this);
    LblTIT2->setFont(Arial(14, true));
    LblTIT2->setStyleSheet("color: rgb(96, 96, 110);");
    LblTIT2->setWordWrap(true);
    LblTIT2->setGeometry(170, 80, 330, 40);
    lblVersion = new QLabel(Q(TextoVersion()), this);
    lblVersion->setFont(Arial(13));
    lblVersion->setGeometry(170, 124, 330, 20);

    LblWEB = new QLabel(QString::fromLatin1(kPaginaInicio), this);
    LblWEB->setFont(Arial(13));
    LblWEB->setStyleSheet("color: rgb(0, 0, 192); text-decoration: underline;");
    LblWEB->setToolTip(QString::fromLatin1(kPaginaInicio));
    LblWEB->setCursor(Qt::PointingHandCursor);
    LblWEB->setGeometry(170, 160, 330, 20);
    LlblMAIL = new QLabel(Q(Correo()), this);
    LlblMAIL->setFont(Arial(13));
    LlblMAIL->setStyleSheet("color: rgb(0, 0, 192); text-decoration: underline;");
    LlblMAIL->setToolTip(Q("mailto:" + Correo()));
    LlblMAIL->setCursor(Qt::PointingHandCursor);
    LlblMAIL->setGeometry(170, 184, 330, 20);
    // adjustSize shrinks each link to its text, so a click beside the text lands on the window and
    // closes it. The filter sends clicks on the text to the link's action.
    for (QLabel* l : {LblWEB, LlblMAIL}) {
        l->adjustSize();
        l->installEventFilter(this);
    }

    Aviso = new QLabel(Q(textos::splash::Aviso()), this);
    Aviso->setFont(Arial(11));
    Aviso->setStyleSheet("color: rgb(96, 96, 96);");
    Aviso->setWordWrap(true);
    Aviso->setGeometry(30, 226, 460, 50);

    Timer1 = new QTimer(this);
    Timer1->setInterval(400);
    Timer1->setSingleShot(true);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    // In About mode the timer is never started, so the window stays until the user closes it.
    if (!acercaDe) Timer1->start();

    // The TEQA edition shows neither the picture, the web link nor the notice.
    if (document::kEdicion == document::Edicion::TEQA) {
        Image1->hide();
        LblWEB->hide();
        Aviso->hide();
    }
}

void FormSplash::AcercaDe(QWidget* parent, platform::Shell& shell, platform::MessageBoxes& mensajes) {
    // mostrarPrincipal_ is null here, so neither the timer nor unloading shows the main window.
    FormSplash s(true, shell, mensajes, nullptr, parent);
    s.Timer1->stop();
    s.exec();
}

void FormSplash::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // The window must get the key presses that close it.
    activateWindow();
    setFocus();
}

void FormSplash::Timer1_Timer() {
    if (mostrarPrincipal_) mostrarPrincipal_();
    close();
}

// A press anywhere on the window closes it; presses on the links are consumed by eventFilter
// first.
void FormSplash::mousePressEvent(QMouseEvent*) { close(); }

void FormSplash::keyPressEvent(QKeyEvent* e) {
    // Any key that types something (Enter and Esc included), as a key press does.
    if (!e->text().isEmpty() || e->key() == Qt::Key_Escape || e->key() == Qt::Key_Return ||
        e->key() == Qt::Key_Enter) {
        close();
        return;
    }
    QDialog::keyPressEvent(e);
}

bool FormSplash::eventFilter(QObject* obj, QEvent* ev) {
    // Only the two links have this filter installed. A left-button release runs that link's action
    // and is consumed.
    if (ev->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(ev)->button() == Qt::LeftButton) {
        if (obj == LblWEB) LblWEB_Click();
        if (obj == LlblMAIL) LlblMAIL_Click();
        return true;
    }
    // The links never close the window.
    if (ev->type() == QEvent::MouseButtonPress && (obj == LblWEB || obj == LlblMAIL)) return true;
    // Consuming the press keeps a label from passing it on to the window, whose mousePressEvent
    // would close it.
    return QDialog::eventFilter(obj, ev);
}

void FormSplash::LblWEB_Click() {
    // The answer may come after the window closed: it uses nothing of the window.
    shell_.open(kPaginaInicio, [&mensajes = mensajes_](bool abierta) {
        using namespace textos::splash;
        if (abierta) return;
        mensajes.show(WebFallo() + std::string(kPaginaInicio) + WebFalloFin(), WebFalloTitulo(),
                      platform::Icon::Exclamation, platform::Buttons::Ok);
    });
}

void FormSplash::LlblMAIL_Click() {
    // The shell gets a mailto: address, so the system's mail handler opens with the edition's
    // contact.
    shell_.open("mailto:" + Correo(), [&mensajes = mensajes_](bool abierto) {
        using namespace textos::splash;
        if (abierto) return;
        // The TEQA edition has the Spanish message in every language.
        const bool teqa = document::kEdicion == document::Edicion::TEQA;
        mensajes.show(teqa ? CorreoFallo.esp : CorreoFallo(), teqa ? CorreoFalloTitulo.esp : CorreoFalloTitulo(),
                      platform::Icon::Exclamation, platform::Buttons::Ok);
    });
}

void FormSplash::done(int r) {
    // close, Esc and accept all end in done, so Form_Unload runs on every way the window ends,
    // before the dialog finishes.
    Form_Unload();
    QDialog::done(r);
}

void FormSplash::Form_Unload() {
    // descargado_ keeps a second done from stopping the timer or calling mostrarPrincipal_ again.
    if (descargado_) return;
    descargado_ = true;
    Timer1->stop();
    if (mostrarPrincipal_) mostrarPrincipal_();
}

}  // namespace app
