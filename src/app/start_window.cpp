#include "app/start_window.h"

#include <QCheckBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

#include "app/app_texts.h"
#include "app/main_logic.h"
#include "document/language.h"
#include "platform/cp1252.h"
#include "wizard/dialog_frame.h"

namespace app {

std::string ComandoInicio;
bool InicioHecho = false;

namespace {

// A worksheet: a sheet with ruled lines and a coloured corner.
QImage ImagenHoja(bool asistente) {
    QImage img = wizard::LienzoNitido(64, 64);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 40));
    p.drawRoundedRect(QRectF(14, 6, 42, 54), 3, 3);
    QPainterPath hoja;
    hoja.moveTo(10, 3);
    hoja.lineTo(40, 3);
    hoja.lineTo(52, 15);
    hoja.lineTo(52, 57);
    hoja.lineTo(10, 57);
    hoja.closeSubpath();
    p.setBrush(Qt::white);
    p.setPen(QPen(QColor(110, 118, 150), 1.2));
    p.drawPath(hoja);
    p.setBrush(QColor(214, 220, 240));
    QPainterPath pico;
    pico.moveTo(40, 3);
    pico.lineTo(40, 15);
    pico.lineTo(52, 15);
    pico.closeSubpath();
    p.drawPath(pico);
    p.setPen(QPen(QColor(150, 158, 190), 1.5));
    for (int y = 22; y <= 50; y += 6) p.drawLine(QPointF(16, y), QPointF(y < 30 ? 36 : 46, y));
    if (asistente) {
        // A star in the corner: a new worksheet made step by step.
        QPainterPath estrella;
        const QPointF c(47, 47);
        for (int k = 0; k < 10; ++k) {
            const double r = (k % 2 == 0) ? 14 : 6;
            const double a = -M_PI / 2 + k * M_PI / 5;
            const QPointF q(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
            if (k == 0)
                estrella.moveTo(q);
            else
                estrella.lineTo(q);
        }
        estrella.closeSubpath();
        p.setBrush(QColor(250, 200, 40));
        p.setPen(QPen(QColor(190, 130, 0), 1));
        p.drawPath(estrella);
    }
    return img;
}

QString Q(const char* cp1252) { return QString::fromStdString(platform::Cp1252ToUtf8(cp1252)); }

// The two caption lines of option i.
const document::Texto& Linea2(int i) {
    using namespace textos::inicio;
    static constexpr const document::Texto* lineas[kOpcionesInicio] = {&AbrirEjemplo, &AbrirEjemplo, &AbrirEjemplo,
                                                                        &AbrirGuardada, &AsistentePara};
    return *lineas[i];
}
const document::Texto& Linea1(int i) {
    using namespace textos::inicio;
    static constexpr const document::Texto* lineas[kOpcionesInicio] = {&Ejemplo0, &Ejemplo1, &Ejemplo2, &Guardada,
                                                                        &Nueva};
    return *lineas[i];
}

QFont Arial(int px, bool negrita = false) {
    QFont f("Arial");
    f.setPixelSize(px);
    f.setBold(negrita);
    return f;
}

}  // namespace

std::string RutaEjemplo(int opcion, const std::string& carpetaPrograma) {
    if (opcion < 0 || opcion > 2) return {};
    // The names are texts; the files are named in UTF-8.
    return carpetaPrograma + "/" + platform::Cp1252ToUtf8(textos::inicio::CarpetaEjemplos()) + "/" +
           platform::Cp1252ToUtf8(textos::inicio::Ejemplos[opcion]());
}

std::string ComandoDeOpcion(int opcion, const std::string& carpetaPrograma) {
    switch (opcion) {
        case 0:
        case 1:
        case 2: return "OPEN:" + RutaEjemplo(opcion, carpetaPrograma);
        case 3: return "OPEN?:";
        case 4: return "WIZARD:";
        default: return {};
    }
}

FormIniOpt::FormIniOpt(platform::SettingsStore& ajustes, std::string carpetaPrograma,
                       std::function<void(bool)> marcaMenu, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      ajustes_(ajustes),
      carpeta_(std::move(carpetaPrograma)),
      marcaMenu_(std::move(marcaMenu)) {
    ComandoInicio.clear();
    setFixedSize(720, 285);
    setWindowTitle(QString::fromLatin1(kNombreAplicacion));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    // The designed captions are the Spanish ones; the English build replaces them below.
    Label4[0] = new QLabel(Q(textos::inicio::Pregunta.esp), this);
    Label4[0]->setFont(Arial(18, true));
    Label4[0]->setStyleSheet("color: rgb(64, 64, 128);");
    Label4[0]->setGeometry(24, 18, 420, 30);
    Label4[1] = new QLabel(Q(textos::inicio::Producto.esp), this);
    Label4[1]->setFont(Arial(14, true));
    Label4[1]->setStyleSheet("color: rgb(150, 150, 160);");
    Label4[1]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label4[1]->setGeometry(480, 18, 216, 30);

    // The highlight frame of a pressed option, under the option's controls.
    Shape1 = new QFrame(this);
    Shape1->setFrameShape(QFrame::Box);
    Shape1->setStyleSheet("QFrame { border: 1px solid rgb(150, 158, 190); background: rgb(236, 239, 250); }");
    Shape1->resize(136 + 4, 112);
    Shape1->hide();

    const QImage hoja = ImagenHoja(false), asistente = ImagenHoja(true);
    const QColor colores[kOpcionesInicio] = {QColor(192, 0, 0), QColor(0, 128, 0), QColor(0, 0, 192),
                                             QColor(96, 96, 96), QColor(96, 96, 96)};
    for (int i = 0; i < kOpcionesInicio; ++i) {
        // Options 1-3 take the picture of option 0; the wizard keeps its own.
        ImageOP[i] = new QLabel(this);
        ImageOP[i]->setPixmap(QPixmap::fromImage(i == 4 ? asistente : hoja));
        ImageOP[i]->resize(64, 64);
        Label2[i] = new QLabel(Q(Linea2(i).esp), this);
        Label2[i]->setFont(Arial(13));
        Label2[i]->setStyleSheet("color: rgb(64, 64, 64); background: transparent;");
        Label1[i] = new QLabel(Q(Linea1(i).esp), this);
        Label1[i]->setFont(Arial(13, true));
        Label1[i]->setStyleSheet(QStringLiteral("color: rgb(%1, %2, %3); background: transparent;")
                                     .arg(colores[i].red())
                                     .arg(colores[i].green())
                                     .arg(colores[i].blue()));
        for (QLabel* l : {Label2[i], Label1[i]}) {
            l->resize(136, 17);
            l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        }
        for (QLabel* l : {ImageOP[i], Label2[i], Label1[i]}) {
            l->setCursor(Qt::PointingHandCursor);
            l->installEventFilter(this);
        }
        Coloca(i, false);
    }

    Image1 = new QLabel(this);
    Image1->setPixmap(QPixmap::fromImage(wizard::ImagenBoton(110, 30)));
    Image1->resize(110, 30);
    Label3 = new QLabel(Q(textos::inicio::Cancelar.esp), this);
    Label3->setFont(Arial(13, true));
    Label3->setStyleSheet("color: rgb(40, 40, 90); background: transparent;");
    Label3->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label3->resize(Image1->width(), 24);
    Label3->setCursor(Qt::PointingHandCursor);
    Label3->installEventFilter(this);
    ColocaCancelar(false);

    Check1 = new QCheckBox(Q(textos::inicio::MostrarAlInicio.esp), this);
    Check1->setFont(Arial(12));
    Check1->setGeometry(24, 238, 320, 22);
    Check1->setChecked(true);

    if (std::string(IDIOMA) == "ENG") Set2English();
}

void FormIniOpt::Set2English() {
    for (int i = 0; i < kOpcionesInicio; ++i) {
        Label2[i]->setText(Q(Linea2(i).eng));
        Label1[i]->setText(Q(Linea1(i).eng));
    }
    Label4[0]->setText(Q(textos::inicio::Pregunta.eng));
    Label4[1]->setText(Q(textos::inicio::Producto.eng));
    Label3->setText(Q(textos::inicio::Cancelar.eng));
    Check1->setText(Q(textos::inicio::MostrarAlInicio.eng));
}

std::string FormIniOpt::Ejecuta(QWidget* parent, platform::SettingsStore& ajustes, const std::string& carpetaPrograma,
                                std::function<void(bool)> marcaMenu) {
    FormIniOpt f(ajustes, carpetaPrograma, std::move(marcaMenu), parent);
    f.exec();
    return ComandoInicio;
}

void FormIniOpt::Coloca(int i, bool pulsada) {
    const int d = pulsada ? 1 : 0;
    ImageOP[i]->move(OptLeft(i) + d, OptTop(i) + d);
    Label2[i]->move(OptLeft(i) - 36 + d, OptTop(i) + 65 + d);
    Label1[i]->move(OptLeft(i) - 36 + d, OptTop(i) + 82 + d);
    if (pulsada) {
        Shape1->move(OptLeft(i) - 37, OptTop(i) - 8);
        Shape1->show();
        Shape1->lower();
    } else {
        Shape1->hide();
    }
}

void FormIniOpt::ColocaCancelar(bool pulsado) {
    const int d = pulsado ? 1 : 0;
    Image1->move(573 + d, 233 + d);
    Label3->move(573 + d, 239 + d);
}

void FormIniOpt::ImageOP_Click(int index) {
    ComandoInicio = ComandoDeOpcion(index, carpeta_);
    accept();
}

void FormIniOpt::Label3_Click() {
    ComandoInicio.clear();
    reject();
}

bool FormIniOpt::eventFilter(QObject* obj, QEvent* ev) {
    const bool pulsa = ev->type() == QEvent::MouseButtonPress;
    const bool suelta = ev->type() == QEvent::MouseButtonRelease;
    if (!pulsa && !suelta) return QDialog::eventFilter(obj, ev);
    auto* m = static_cast<QMouseEvent*>(ev);
    auto* w = static_cast<QWidget*>(obj);
    const bool dentro = suelta && w->rect().contains(m->position().toPoint()) && m->button() == Qt::LeftButton;
    if (obj == Label3) {
        ColocaCancelar(pulsa);
        if (dentro) Label3_Click();
        return true;
    }
    for (int i = 0; i < kOpcionesInicio; ++i) {
        if (obj != ImageOP[i] && obj != Label1[i] && obj != Label2[i]) continue;
        Coloca(i, pulsa);
        if (dentro) ImageOP_Click(i);
        return true;
    }
    return QDialog::eventFilter(obj, ev);
}

void FormIniOpt::done(int r) {
    Form_Unload();
    QDialog::done(r);
}

void FormIniOpt::Form_Unload() {
    if (descargado_) return;
    descargado_ = true;
    InicioHecho = true;
    const bool marcado = Check1->isChecked();
    ajustes_.set(kNombreAplicacion, "INI_WIN", "SHOW", marcado ? "1" : "0");
    if (marcaMenu_) marcaMenu_(marcado);
}

}  // namespace app
