#include "wizard/frm_wizard.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <optional>

#include "document/worksheet.h"
#include "platform/cp1252.h"
#include "wizard/dialog_frame.h"
#include "wizard/settings_editors.h"
#include "wizard/wizard_settings.h"
#include "wizard/wizard_texts.h"

namespace wizard {

namespace {

constexpr int AnchoVentana = 768;
constexpr int AltoVentana = 557;
constexpr int AltoFila = 17;
constexpr int PosBotonX[3] = {608, 294, 451};
constexpr int PosBotonY[3] = {510, 510, 510};
constexpr int AnchoBoton = 140, AltoBoton = 32;
constexpr int AnchoAsig = 190, AltoAsig = 56;
// Where the settings editors' groups sit on their pages.
constexpr int GrupoNumerosX = 150, GrupoNumerosY = 60;
constexpr int GrupoPaginasX = 150, GrupoPaginasY = 250;
constexpr int GrupoOrdenX = 150, GrupoOrdenY = 60;
constexpr int GrupoSolucionesX = 150, GrupoSolucionesY = 210;
constexpr int GrupoTituloX = 150, GrupoTituloY = 190;

QString Q(const std::string& s) { return QString::fromStdString(platform::Cp1252ToUtf8(s)); }
std::string C(const QString& s) { return platform::Utf8ToCp1252(s.toStdString()); }

document::Documento& Doc() { return document::Actual(); }

// The number at the start of a text ("." as the decimal point), rounded to the nearest
// integer with ties to even; nothing when it does not fit in `limite`.
std::optional<long long> NumeroInicial(const std::string& t, long long limite) {
    std::size_t i = 0;
    while (i < t.size() && (t[i] == ' ' || t[i] == '\t')) ++i;
    bool negativo = false;
    if (i < t.size() && (t[i] == '-' || t[i] == '+')) negativo = t[i++] == '-';
    double v = 0;
    bool hay = false;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') { v = v * 10 + (t[i++] - '0'); hay = true; }
    if (i < t.size() && t[i] == '.') {
        double f = 0.1;
        for (++i; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i, f /= 10) { v += (t[i] - '0') * f; hay = true; }
    }
    if (!hay) return 0;
    if (negativo) v = -v;
    double r = std::nearbyint(v);  // ties to even in the default rounding mode
    if (r > static_cast<double>(limite) || r < -static_cast<double>(limite) - 1) return std::nullopt;
    return static_cast<long long>(r);
}

// The picture of a subject that has no picture file: a plain tile with its name.
QImage PlantillaAsignatura(const std::string& asignatura) {
    QImage img(AnchoAsig, AltoAsig, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    QLinearGradient g(0, 0, 0, AltoAsig);
    g.setColorAt(0, QColor(250, 250, 255));
    g.setColorAt(1, QColor(222, 226, 244));
    p.setBrush(g);
    p.setPen(QPen(QColor(150, 158, 190), 1));
    p.drawRoundedRect(QRectF(0.5, 0.5, AnchoAsig - 1, AltoAsig - 1), 6, 6);
    QFont f("Arial");
    f.setPixelSize(15);
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(64, 64, 128));
    p.drawText(QRect(6, 0, AnchoAsig - 12, AltoAsig), Qt::AlignCenter | Qt::TextWordWrap, Q(asignatura));
    return img;
}

// A page of the wizard: its ruled background with the caption boxes, drawn once at load.
class PaginaPaso : public QWidget {
public:
    PaginaPaso(QWidget* padre, const QImage* fondo) : QWidget(padre), fondo_(fondo) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.drawImage(0, 0, *fondo_);
    }

private:
    const QImage* fondo_;
};

// The pictures of the tree rows.
QImage ImagenExpansor(bool expandido) {
    QImage img(9, 9, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setPen(QColor(128, 128, 128));
    p.drawRect(0, 0, 8, 8);
    p.setPen(Qt::black);
    p.drawLine(2, 4, 6, 4);
    if (!expandido) p.drawLine(4, 2, 4, 6);
    return img;
}

QImage ImagenPuntos() {
    QImage img(10, 16, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setPen(QColor(128, 128, 128));
    for (int x = 4; x < 10; x += 2) p.drawPoint(x, 7);
    return img;
}

QImage ImagenCarpeta(bool abierta) {
    QImage img(18, 15, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QColor(150, 110, 20));
    p.setBrush(QColor(240, 200, 90));
    p.drawRect(QRectF(1.5, 3.5, 13, 10));
    p.drawRect(QRectF(1.5, 1.5, 6, 2));
    if (abierta) {
        QPainterPath tapa;
        tapa.moveTo(3.5, 6.5);
        tapa.lineTo(17.0, 6.5);
        tapa.lineTo(14.5, 13.5);
        tapa.lineTo(1.5, 13.5);
        tapa.closeSubpath();
        p.setBrush(QColor(252, 224, 140));
        p.drawPath(tapa);
    }
    return img;
}

QImage ImagenCasilla(bool marcada, bool pulsada) {
    QImage img(14, 16, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setPen(QColor(80, 80, 110));
    p.setBrush(pulsada ? QColor(210, 210, 220) : QColor(255, 255, 255));
    p.drawRect(1, 2, 11, 11);
    if (marcada) {
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(QPen(QColor(0, 128, 0), 2));
        p.drawLine(QPointF(3.5, 7.5), QPointF(6, 10.5));
        p.drawLine(QPointF(6, 10.5), QPointF(10.5, 4.0));
    }
    return img;
}

}  // namespace

QImage ImagenTipo(int clase) {
    static const QColor colores[5] = {QColor(), QColor(60, 140, 60), QColor(40, 90, 190), QColor(190, 70, 40),
                                      QColor(120, 70, 160)};
    static const char* letras[5] = {"", "Q", "E", "P", "T"};
    QImage img(13, 16, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    if (clase < 1 || clase > 4) return img;
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(colores[clase]);
    p.drawRoundedRect(QRectF(0.5, 2.5, 12, 12), 2, 2);
    QFont f("Arial");
    f.setPixelSize(9);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 2, 13, 13), Qt::AlignCenter, letras[clase]);
    return img;
}

// --- The tree canvas ------------------------------------------------------------

LienzoArbol::LienzoArbol(FrmWizard* w, QWidget* padre) : QWidget(padre), w_(w) {
    setObjectName("Picture1");
    setFocusPolicy(Qt::StrongFocus);
    QFont f("Arial");
    f.setPixelSize(12);
    setFont(f);
    setAutoFillBackground(false);
}

std::pair<int, LienzoArbol::Pieza> LienzoArbol::PiezaEn(QPoint p) const {
    for (const Fila& f : filas) {
        if (f.casilla.contains(p)) return {f.nodo, Pieza::Casilla};
        if (f.icono.contains(p)) return {f.nodo, Pieza::Icono};
        if (f.carpeta.contains(p)) return {f.nodo, Pieza::Carpeta};
        if (f.expansor.contains(p)) return {f.nodo, Pieza::Expansor};
        if (f.etiqueta.contains(p)) return {f.nodo, Pieza::Etiqueta};
    }
    return {0, Pieza::Ninguna};
}

void LienzoArbol::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    const auto& d = Doc();
    QFont normal = font();
    QFont negrita = font();
    negrita.setBold(true);
    for (const Fila& f : filas) {
        const auto& it = d.Arbol[f.nodo];
        if (it.EsCarpeta) {
            p.drawImage(f.expansor.topLeft(), ImagenExpansor(it.Expandido));
            p.drawImage(f.carpeta.topLeft(), ImagenCarpeta(it.Expandido));
        } else {
            p.drawImage(f.expansor.topLeft(), ImagenPuntos());
            p.drawImage(f.casilla.topLeft(), ImagenCasilla(it.Marcado, casillaPulsada == f.nodo));
            p.drawImage(f.icono.topLeft(), ImagenTipo(it.Clase));
        }
        const bool sel = f.nodo == w_->ItemSeleccionado();
        QColor fondo = sel ? palette().color(QPalette::Active, QPalette::Highlight) : QColor(255, 255, 255);
        QColor texto = sel ? palette().color(QPalette::Active, QPalette::HighlightedText)
                           : (it.EsCarpeta ? QColor(0, 0, 96) : QColor(0, 0, 0));
        p.fillRect(f.etiqueta, fondo);
        p.setPen(texto);
        p.setFont(it.EsCarpeta ? negrita : normal);
        p.drawText(f.etiqueta.adjusted(1, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, " " + Q(it.Nombre));
    }
    p.setPen(QColor(128, 128, 128));
    for (const QPoint& q : puntos) p.drawPoint(q);
}

void LienzoArbol::mousePressEvent(QMouseEvent* e) {
    trasDobleClic_ = false;
    pulsado_ = PiezaEn(e->position().toPoint());
    const int i = pulsado_.first;
    switch (pulsado_.second) {
        case Pieza::Casilla: w_->ItemCHK_MouseDown(i); break;
        case Pieza::Icono:
        case Pieza::Etiqueta:
        case Pieza::Carpeta:
            w_->Seleccionar(i);
            w_->ActualizaSeleccion();
            w_->AE_ItemEXProyect();
            break;
        case Pieza::Expansor: w_->PMImg_MouseDown(i, e->button()); break;
        case Pieza::Ninguna: setFocus(); break;
    }
}

void LienzoArbol::mouseReleaseEvent(QMouseEvent* e) {
    auto suelto = PiezaEn(e->position().toPoint());
    if (pulsado_.second == Pieza::Casilla) {
        w_->ItemCHK_MouseUp(pulsado_.first);
        if (suelto == pulsado_ && !trasDobleClic_ && e->button() == Qt::LeftButton) w_->ItemCHK_Click(pulsado_.first);
    }
    pulsado_ = {0, Pieza::Ninguna};
    trasDobleClic_ = false;
}

void LienzoArbol::mouseDoubleClickEvent(QMouseEvent* e) {
    trasDobleClic_ = true;
    auto pieza = PiezaEn(e->position().toPoint());
    pulsado_ = pieza;
    switch (pieza.second) {
        case Pieza::Icono:
        case Pieza::Etiqueta: w_->LblItem_DblClick(pieza.first); break;
        case Pieza::Carpeta: w_->HeadIMG_DblClick(pieza.first); break;
        case Pieza::Expansor: w_->PMImg_MouseDown(pieza.first, e->button()); break;
        default: break;
    }
}

void LienzoArbol::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter: w_->Picture1_KeyDown(13); break;
        case Qt::Key_Space: w_->Picture1_KeyDown(32); break;
        case Qt::Key_Left: w_->Picture1_KeyDown(37); break;
        case Qt::Key_Up: w_->Picture1_KeyDown(38); break;
        case Qt::Key_Right: w_->Picture1_KeyDown(39); break;
        case Qt::Key_Down: w_->Picture1_KeyDown(40); break;
        default: QWidget::keyPressEvent(e); return;
    }
    e->accept();
}

void LienzoArbol::wheelEvent(QWheelEvent* e) {
    w_->MouseWheel(e->angleDelta().y());
    e->accept();
}

// --- The window -----------------------------------------------------------------

FrmWizard::FrmWizard(platform::SettingsStore& ajustes, platform::MessageBoxes& mensajes, QWidget* padre)
    : QDialog(padre, Qt::Dialog | Qt::FramelessWindowHint), ajustes_(ajustes), mensajes_(mensajes) {
    setObjectName("FrmWizard");
    setFixedSize(AnchoVentana, AltoVentana);
    setModal(true);

    // Title bar.
    auto* barra = new QLabel(this);
    barra->setObjectName("Image6");
    barra->setPixmap(QPixmap::fromImage(ImagenBarraTitulo(AnchoVentana, 30)));
    barra->setGeometry(0, 0, AnchoVentana, 30);
    auto* titulo = new QLabel("Wizard to create Worksheets", this);
    titulo->setObjectName("Label4");
    QFont ft("Arial");
    ft.setPixelSize(13);
    ft.setBold(true);
    titulo->setFont(ft);
    titulo->setStyleSheet("color: rgb(64, 64, 128); background: transparent;");
    titulo->setGeometry(12, 6, 500, 20);
    auto* cerrar = new MarcaCerrar(this, "Close this window");
    cerrar->etiqueta()->setObjectName("Label6");
    cerrar->etiqueta()->move(AnchoVentana - 26, 4);
    connect(cerrar, &MarcaCerrar::clicked, this, [this] { CmdCancel_Click(); });
    auto* arrastre = new ArrastreTitulo(this);
    arrastre->vigila(barra);
    arrastre->vigila(titulo);

    CreaPaginas();

    // Hidden commands: they carry the enabled state of Back and Next and Next's caption.
    cmdCancel_ = new QPushButton("Cancel", this);
    cmdCancel_->setObjectName("CmdCancel");
    cmdBack_ = new QPushButton("< Back", this);
    cmdBack_->setObjectName("CmdBack");
    cmdNext_ = new QPushButton("Next >", this);
    cmdNext_->setObjectName("CmdNext");
    for (QPushButton* b : {cmdCancel_, cmdBack_, cmdNext_}) {
        b->setGeometry(0, AltoVentana + 10, 10, 10);
        b->setAutoDefault(false);
        b->setFocusPolicy(Qt::NoFocus);
        b->hide();
    }

    imagenActiva_ = ImagenBoton(AnchoBoton, AltoBoton);
    imagenInactiva_ = imagenActiva_;
    for (int y = 0; y < imagenInactiva_.height(); ++y)
        for (int x = 0; x < imagenInactiva_.width(); ++x) {
            QColor c = imagenInactiva_.pixelColor(x, y);
            int g = qGray(c.rgb());
            c.setRgb((g + 255) / 2, (g + 255) / 2, (g + 255) / 2, c.alpha());
            imagenInactiva_.setPixelColor(x, y, c);
        }
    const char* textos[3] = {"Cancel", "< Back", "Next >"};
    for (int i = 0; i < 3; ++i) {
        botones_[i] = new BotonDibujado(this, imagenActiva_, textos[i]);
        botones_[i]->imagen()->setObjectName(QString("Image1_%1").arg(i));
        botones_[i]->etiqueta()->setObjectName(QString("Label3_%1").arg(i));
        botones_[i]->etiqueta()->setStyleSheet(
            "QLabel { color: rgb(40, 40, 90); background: transparent; }"
            " QLabel:disabled { color: rgb(150, 150, 160); }");
        botones_[i]->coloca(PosBotonX[i], PosBotonY[i]);
        botones_[i]->imagen()->raise();
        botones_[i]->etiqueta()->raise();
    }
    connect(botones_[0], &BotonDibujado::clicked, this, [this] { CmdCancel_Click(); });
    connect(botones_[1], &BotonDibujado::clicked, this, [this] { CmdBack_Click(); });
    connect(botones_[2], &BotonDibujado::clicked, this, [this] { CmdNext_Click(); });

    check3_ = new QCheckBox(this);
    check3_->setObjectName("Check3");
    check3_->setGeometry(20, 500, 18, 18);
    auto* labelVI = new QLabel("Show wizard start window", this);
    labelVI->setObjectName("LabelVI");
    labelVI->setGeometry(40, 500, 220, 18);
    check2_ = new QCheckBox(this);
    check2_->setObjectName("Check2");
    check2_->setGeometry(20, 524, 18, 18);
    auto* labelOA = new QLabel("Show advanced options", this);
    labelOA->setObjectName("LabelOA");
    labelOA->setGeometry(40, 524, 220, 18);
    for (QCheckBox* c : {check2_, check3_}) c->setFocusPolicy(Qt::NoFocus);
    connect(check2_, &QCheckBox::clicked, this, [this] { Check2_Click(); });
    connect(check3_, &QCheckBox::clicked, this, [this] { Check3_Click(); });
    labelOA->installEventFilter(this);
    labelVI->installEventFilter(this);

    timer1_ = new QTimer(this);
    timer1_->setInterval(50);
    connect(timer1_, &QTimer::timeout, this, [this] { Timer1_Timer(); });

    qApp->installEventFilter(this);
    Form_Load();
    timer1_->start();
}

FrmWizard::~FrmWizard() {
    if (qApp) qApp->removeEventFilter(this);
}

bool FrmWizard::Ejecutar(QWidget* padre, platform::SettingsStore& ajustes, platform::MessageBoxes& mensajes) {
    FrmWizard w(ajustes, mensajes, padre);
    w.exec();
    return Doc().ColeccionAceptada;
}

void FrmWizard::CreaPaginas() {
    for (int k = 1; k <= 7; ++k) {
        fondo_[k] = QImage(766, 451, QImage::Format_ARGB32_Premultiplied);
        fondo_[k].fill(Qt::white);
        QPainter p(&fondo_[k]);
        p.setPen(QColor(229, 229, 229));
        for (int y = 0; y <= 452; y += 2) p.drawLine(0, y, 766, y);
        p.end();
        frame1_[k] = new PaginaPaso(this, &fondo_[k]);
        frame1_[k]->setObjectName(QString("Frame1_%1").arg(k));
        frame1_[k]->setGeometry(1, 31, 766, 451);
        frame1_[k]->hide();
    }
    CreaPasoInicio();
    CreaPasoAsignatura();
    CreaPasoTipos();
    CreaPasoArbol();
    CreaPasoTitulo();
}

void FrmWizard::DibujaCaja(int paso, int x, int y, int w, int h, const char* texto, bool activo) {
    QPainter p(&fondo_[paso]);
    DibujaMarcoTitulo(p, x, y, w, h, QString::fromUtf8(texto), activo);
}

void FrmWizard::CreaPasoInicio() {
    QWidget* pg = frame1_[1];
    auto* mascota = new QLabel(pg);
    mascota->setObjectName("Image7");
    QImage img(96, 110, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    {
        // A round-bottomed flask with a smile.
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(QPen(QColor(60, 70, 120), 3));
        p.setBrush(QColor(180, 215, 250));
        QPainterPath matraz;
        matraz.moveTo(38, 8);
        matraz.lineTo(38, 40);
        matraz.arcTo(QRectF(8, 34, 80, 72), 115, 310);
        matraz.lineTo(58, 8);
        p.drawPath(matraz);
        p.setBrush(QColor(60, 70, 120));
        p.drawEllipse(QPointF(36, 68), 3, 4);
        p.drawEllipse(QPointF(60, 68), 3, 4);
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(34, 70, 28, 20), 200 * 16, 140 * 16);
    }
    mascota->setPixmap(QPixmap::fromImage(img));
    mascota->setGeometry(236, 110, 96, 110);
    mascota->setToolTip("Hi! I'm Quibby");
    QFont f("Arial");
    f.setPixelSize(15);
    label1_3_ = new QLabel("This wizard helps you to create a new Worksheet.", pg);
    label1_3_->setObjectName("Label1_3");
    label1_4_ = new QLabel("Click  'Next'  to start or  'Cancel'  to exit.", pg);
    label1_4_->setObjectName("Label1_4");
    for (QLabel* l : {label1_3_, label1_4_}) {
        l->setFont(f);
        l->setWordWrap(true);
        l->setAttribute(Qt::WA_TranslucentBackground);
    }
    label1_3_->setGeometry(350, 110, 300, 60);
    label1_4_->setGeometry(350, 190, 300, 60);
    PintaLabel34(false);
}

void FrmWizard::PintaLabel34(bool negro) {
    const char* estilo = negro ? "color: rgb(0, 0, 0);" : "color: rgb(80, 80, 80);";
    label1_3_->setStyleSheet(estilo);
    label1_4_->setStyleSheet(estilo);
}

void FrmWizard::CreaPasoAsignatura() {
    QWidget* pg = frame1_[2];
    shaSelec_ = new QWidget(pg);
    shaSelec_->setObjectName("ShaSelec");
    shaSelec_->setStyleSheet("border: 2px solid rgb(64, 64, 160); background: transparent;");
    shaSelec_->setAttribute(Qt::WA_StyledBackground, true);
    shaSelec_->resize(AnchoAsig + 10, AltoAsig + 10);
    shaSelec_->hide();
    label1_18_ = new QLabel("No subject selected", pg);
    label1_18_->setObjectName("Label1_18");
    QFont f("Arial");
    f.setPixelSize(15);
    f.setBold(true);
    label1_18_->setFont(f);
    label1_18_->setStyleSheet("color: rgb(64, 64, 128);");
    label1_18_->setGeometry(70, 384, 600, 22);
}

void FrmWizard::CreaPasoTipos() {
    QWidget* pg = frame1_[3];
    const char* nombres[5] = {"", "Questions", "Exercises", "Problems", "Temas de teor\xC3\xAD" "a"};
    QFont f("Arial");
    f.setPixelSize(14);
    for (int k = 1; k <= 4; ++k) {
        chkTip_[k] = new QCheckBox(QString::fromUtf8(nombres[k]), pg);
        chkTip_[k]->setObjectName(QString("ChkTIP_%1").arg(k));
        chkTip_[k]->setFont(f);
        chkTip_[k]->setGeometry(250, 110 + 36 * (k - 1), 250, 24);
        chkTip_[k]->setChecked(k <= 3);
        chkTip_[k]->setAttribute(Qt::WA_TranslucentBackground);
        connect(chkTip_[k], &QCheckBox::clicked, this, [this] { ChkTIP_Click(); });
        auto* icono = new QLabel(pg);
        icono->setPixmap(QPixmap::fromImage(ImagenTipo(k)));
        icono->setGeometry(228, 114 + 36 * (k - 1), 13, 16);
        if (k == 4) icono->hide();
    }
    chkTip_[4]->hide();
    label1_30_ = new QLabel(
        "WARNING: If you change the document type the problems and exercises selected for each topic will be lost",
        pg);
    label1_30_->setObjectName("Label1_30");
    label1_30_->setWordWrap(true);
    label1_30_->setStyleSheet("color: rgb(192, 0, 0);");
    label1_30_->setGeometry(200, 330, 380, 40);
    label1_30_->hide();
}

void FrmWizard::CreaPasoArbol() {
    QWidget* pg = frame1_[4];
    lienzo_ = new LienzoArbol(this, pg);
    lienzo_->setGeometry(26, 44, 490, 392);
    vScroll1_ = new QScrollBar(Qt::Vertical, lienzo_);
    vScroll1_->setObjectName("VScroll1");
    vScroll1_->setSingleStep(1);
    vScroll1_->setPageStep(10);
    vScroll1_->setRange(0, 0);
    vScroll1_->resize(16, 100);
    vScroll1_->hide();
    hScroll1_ = new QScrollBar(Qt::Horizontal, lienzo_);
    hScroll1_->setObjectName("HScroll1");
    hScroll1_->setSingleStep(1);
    hScroll1_->setPageStep(80);
    hScroll1_->setRange(0, 0);
    hScroll1_->resize(100, 16);
    hScroll1_->hide();
    label2_ = new QLabel(lienzo_);
    label2_->setObjectName("Label2");
    label2_->setStyleSheet("background: rgb(224, 224, 224);");
    label2_->hide();
    for (QScrollBar* b : {vScroll1_, hScroll1_}) b->setFocusPolicy(Qt::NoFocus);
    connect(vScroll1_, &QScrollBar::valueChanged, this, [this] {
        if (vScroll1_->isSliderDown()) {
            desplazamientoV_ = ValorV();
            ActualizaTree();
            return;
        }
        if (Doc().CargandoForm) return;
        desplazamientoV_ = ValorV();
        ActualizaTree();
        lienzo_->setFocus();
    });
    connect(hScroll1_, &QScrollBar::valueChanged, this, [this] {
        if (hScroll1_->isSliderDown()) {
            desplazamientoH_ = ValorH();
            ActualizaTree();
            return;
        }
        if (Doc().CargandoForm) return;
        desplazamientoH_ = ValorH();
        ActualizaTree();
        lienzo_->setFocus();
    });

    QFont f("Arial");
    f.setPixelSize(12);
    label1_6_ = new QLabel(pg);
    label1_6_->setObjectName("Label1_6");
    label1_6_->setWordWrap(true);
    label1_6_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label1_6_->setFont(f);
    label1_6_->setGeometry(534, 44, 200, 84);
    imageProgre_ = new QLabel(pg);
    imageProgre_->setObjectName("ImageProgre");
    {
        QImage img(16, 16, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(200, 120, 0));
        for (int k = 0; k < 4; ++k) p.drawRect(1 + 4 * k, 13 - 3 * k, 3, 2 + 3 * k);
        imageProgre_->setPixmap(QPixmap::fromImage(img));
    }
    imageProgre_->setGeometry(534, 130, 16, 16);
    label1_10_ = new QLabel("Progressive difficulty", pg);
    label1_10_->setObjectName("Label1_10");
    label1_10_->setFont(f);
    label1_10_->setGeometry(556, 130, 180, 16);
    imageProgre_->hide();
    label1_10_->hide();

    for (int k = 0; k < 2; ++k) {
        const int y = k == 0 ? 160 : 196;
        shapeCan_[k] = new QWidget(pg);
        shapeCan_[k]->setObjectName(k == 0 ? "Shape1_6" : "Shape1_12");
        shapeCan_[k]->setAttribute(Qt::WA_StyledBackground, true);
        shapeCan_[k]->setStyleSheet("border: 1px solid rgb(160, 160, 190); background: rgb(248, 248, 255);");
        shapeCan_[k]->setGeometry(532, y - 4, 206, 32);
        txCan_[k] = new QLineEdit(pg);
        txCan_[k]->setObjectName(QString("TxCan_%1").arg(k));
        txCan_[k]->setGeometry(664, y, 40, 24);
        txCan_[k]->setAlignment(Qt::AlignRight);
        vScroll2_[k] = new QScrollBar(Qt::Vertical, pg);
        vScroll2_[k]->setObjectName(QString("VScroll2_%1").arg(k));
        // Up increases: the bar holds the negated value, so its top end is 99.
        vScroll2_[k]->setRange(-99, -1);
        vScroll2_[k]->setValue(-1);
        vScroll2_[k]->setSingleStep(1);
        vScroll2_[k]->setPageStep(1);
        vScroll2_[k]->setGeometry(706, y, 16, 24);
        vScroll2_[k]->setFocusPolicy(Qt::NoFocus);
        connect(txCan_[k], &QLineEdit::textChanged, this, [this, k] { TxCan_Change(k); });
        connect(vScroll2_[k], &QScrollBar::valueChanged, this, [this, k] { VScroll2_Change(k); });
        txCan_[k]->installEventFilter(this);
    }
    label1_16_ = new QLabel("Amount:", pg);
    label1_16_->setObjectName("Label1_16");
    label1_16_->setGeometry(540, 160, 120, 24);
    label1_21_ = new QLabel(pg);
    label1_21_->setObjectName("Label1_21");
    label1_21_->setWordWrap(true);
    label1_21_->setGeometry(540, 194, 124, 30);
    for (QLabel* l : {label1_16_, label1_21_}) {
        l->setFont(f);
        l->setAttribute(Qt::WA_TranslucentBackground);
    }
    for (int k = 0; k < 2; ++k) {
        shapeCan_[k]->hide();
        txCan_[k]->hide();
        vScroll2_[k]->hide();
    }
    label1_16_->hide();
    label1_21_->hide();

    // Legend of the kind icons.
    const int clases[3] = {3, 2, 1};
    const char* nombres[3] = {"Problems", "Exercises", "Questions"};
    for (int j = 0; j < 3; ++j) {
        auto* icono = new QLabel(pg);
        icono->setObjectName(QString("ImgTIP_%1").arg(clases[j]));
        icono->setPixmap(QPixmap::fromImage(ImagenTipo(clases[j])));
        icono->setGeometry(556, 280 + 24 * j, 13, 16);
        auto* l = new QLabel(nombres[j], pg);
        l->setObjectName(QString("Label1_%1").arg(31 + j));
        l->setFont(f);
        l->setGeometry(576, 280 + 24 * j, 130, 16);
    }
    auto* lt = new QLabel("Total:", pg);
    lt->setFont(f);
    lt->setGeometry(600, 400, 60, 22);
    txTot_ = new QLineEdit(pg);
    txTot_->setObjectName("TxTOT");
    txTot_->setReadOnly(true);
    txTot_->setFocusPolicy(Qt::NoFocus);
    txTot_->setAlignment(Qt::AlignRight);
    txTot_->setGeometry(664, 398, 58, 24);
    connect(txTot_, &QLineEdit::textChanged, this, [this] {
        auto v = NumeroInicial(C(txTot_->text()), 2147483647LL);
        HabilitaNext(v && *v != 0);
    });
}

void FrmWizard::CreaPasoTitulo() {
    // Steps 5 to 7: the settings editors, each group on its page.
    editores_ = new EditoresColeccion(Ventana::Asistente, this);
    struct {
        QWidget* grupo;
        int paso, x, y;
    } sitios[] = {
        {editores_->GrupoNumeros, 5, GrupoNumerosX, GrupoNumerosY},
        {editores_->GrupoPaginas, 5, GrupoPaginasX, GrupoPaginasY},
        {editores_->GrupoOrden, 6, GrupoOrdenX, GrupoOrdenY},
        {editores_->GrupoSoluciones, 6, GrupoSolucionesX, GrupoSolucionesY},
        {editores_->GrupoTitulo, 7, GrupoTituloX, GrupoTituloY},
    };
    for (auto& s : sitios) {
        s.grupo->setParent(frame1_[s.paso]);
        s.grupo->move(s.x, s.y);
        s.grupo->show();
    }
    txTitulo_ = editores_->TxTITULO;
}

// A caption box around a group: 20 left of it, 30 above, 42 wider and 52 higher.
void FrmWizard::CajaAlrededor(int paso, QWidget* grupo, const char* texto) {
    DibujaCaja(paso, grupo->x() - 20, grupo->y() - 30, grupo->width() + 42, grupo->height() + 52, texto, true);
}

void FrmWizard::Form_Load() {
    auto& d = Doc();
    Set2English(this);
    coleccionInicial_ = d.Coleccion;

    const AjustesAsistente a = LeerAjustes(ajustes_, d.TituloApp);
    AplicaAjustes(a, d.Coleccion);

    // Caption boxes of the pages.
    DibujaCaja(1, 210, 50, 470, 274, "Wizard", true);
    DibujaCaja(2, 40, 20, 682, 400, "Select the subject", true);
    DibujaCaja(3, 180, 70, 402, 322, "Types of documents", true);
    DibujaCaja(4, 8, 8, 750, 443, "Select topics, types and amount of problems", true);
    DibujaCaja(4, 532, 242, 190, 120, "Types of documents", false);
    CajaAlrededor(5, editores_->GrupoNumeros, "Problem numbers");
    CajaAlrededor(5, editores_->GrupoPaginas, "Page numbers");
    CajaAlrededor(6, editores_->GrupoOrden, "Sorting method");
    CajaAlrededor(6, editores_->GrupoSoluciones, "Position of answers");
    CajaAlrededor(7, editores_->GrupoTitulo, "Title of the worksheet (optional)");

    pasoActivo_.fill(true);
    pasoActivo_[3] = pasoActivo_[5] = pasoActivo_[6] = false;
    HabilitaBack(false);

    // Sorting, answers, prefix and suffix, first numbers 1 and 1, empty title, the
    // colour marker and the page-number editors, from the settings just read.
    editores_->CargaAsistente();

    if (a.MostrarInicio) {
        pasoActual_ = 1;
        check3_->setChecked(true);
        pasoActivo_[1] = true;
    } else {
        check3_->setChecked(false);
        pasoActivo_[1] = false;
        pasoActual_ = 2;
        HabilitaNext(false);
    }
    frame1_[pasoActual_]->show();

    check2_->setChecked(a.MostrarAvanzadas);
    Check2_Click();

    // The subjects and their pictures, three to a row.
    asignaturas_ = ListaAsignaturas();
    imageAsig_.assign(asignaturas_.size() + 1, nullptr);
    const QString carpeta = QCoreApplication::applicationDirPath();
    for (std::size_t i = 1; i <= asignaturas_.size(); ++i) {
        const std::string& s = asignaturas_[i - 1];
        auto* l = new QLabel(frame1_[2]);
        l->setObjectName(QString("ImageASIG_%1").arg(i));
        QImage img;
        const QString ruta = carpeta + "/" + Q(s) + ".jpg";
        if (QFile::exists(ruta)) img.load(ruta);
        if (img.isNull()) img = PlantillaAsignatura(s);
        if (img.width() > AnchoAsig || img.height() > AltoAsig)
            img = img.scaled(AnchoAsig, AltoAsig, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        l->setPixmap(QPixmap::fromImage(img));
        l->resize(std::max(img.width(), 8), std::max(img.height(), 8));
        l->setToolTip(Q(s));
        l->move(80 + 210 * static_cast<int>((i - 1) % 3), 60 + 66 * static_cast<int>((i - 1) / 3));
        l->setCursor(Qt::PointingHandCursor);
        l->installEventFilter(this);
        l->show();
        l->raise();
        imageAsig_[i] = l;
    }

    claveArbol_.clear();
    RESIZE();
}

// --- Commands ---------------------------------------------------------------------

bool FrmWizard::NextHabilitado() const { return cmdNext_->isEnabled(); }
bool FrmWizard::BackHabilitado() const { return cmdBack_->isEnabled(); }
QString FrmWizard::TextoNext() const { return cmdNext_->text(); }
void FrmWizard::HabilitaNext(bool si) { cmdNext_->setEnabled(si); }
void FrmWizard::HabilitaBack(bool si) { cmdBack_->setEnabled(si); }

void FrmWizard::MuestraPaso(int paso) {
    for (int k = 1; k <= 7; ++k)
        if (k != paso) frame1_[k]->hide();
    frame1_[paso]->show();
}

void FrmWizard::CmdNext_Click() {
    if (!cmdNext_->isEnabled() || descargado_) return;
    auto& d = Doc();
    PintaLabel34(true);
    if (pasoActual_ == 4) {
        if (d.Coleccion.NumProblemas >= 501) {
            mensajes_.show("Too much problems. (Maximum is 500)", d.TituloApp, platform::Icon::Exclamation,
                           platform::Buttons::Ok);
            return;
        }
        if (txTitulo_->text().isEmpty()) txTitulo_->setText(Q(GetDefaultTitle(d)));
    }
    if (pasoActual_ == 7) {
        d.ColeccionAceptada = true;
        EstadoAsistente estado;
        estado.Asignatura = AsignaturaElegida();
        estado.MostrarInicio = check3_->isChecked();
        estado.MostrarAvanzadas = check2_->isChecked();
        GuardarAjustes(ajustes_, d.TituloApp, d.Coleccion, estado);
        Cierra(true);
        return;
    }
    do {
        ++pasoActual_;
        cmdNext_->setText(pasoActual_ == 7 ? "Finish" : "Next >");
    } while (pasoActual_ < 7 && !pasoActivo_[pasoActual_]);
    MuestraPaso(pasoActual_);
    HabilitaBack(!(pasoActual_ == 2 && !pasoActivo_[1]));
    switch (pasoActual_) {
        case 2: HabilitaNext(!AsignaturaElegida().empty()); break;
        case 3: ChkTIP_Click(); break;
        case 4: {
            enganchado_ = true;
            TiposDocumento tipos{};
            for (int k = 1; k <= 4; ++k) tipos[k] = chkTip_[k]->isChecked();
            const std::string clave = AsignaturaElegida() + document::NumeroS(CodigoTipos(tipos));
            if (clave != claveArbol_) {
                claveArbol_ = clave;
                ConstruyeArbol(d, AsignaturaElegida(), tipos);
                itemSeleccionado_ = 1;
            }
            auto v = NumeroInicial(C(txTot_->text()), 2147483647LL);
            HabilitaNext(v && *v != 0);
            LlegaAlArbol();
            break;
        }
        case 7: txTitulo_->setFocus(); break;
        default: break;
    }
}

void FrmWizard::LlegaAlArbol() {
    itemSeleccionado_ = 1;
    ActualizaTree();
    lienzo_->setFocus();
    AE_ItemEXProyect();
}

void FrmWizard::CmdBack_Click() {
    if (!cmdBack_->isEnabled() || descargado_) return;
    if (pasoActual_ == 1 || (pasoActual_ == 2 && !pasoActivo_[1])) return;
    PintaLabel34(true);
    do {
        --pasoActual_;
        if (pasoActual_ == 1 || (pasoActual_ == 2 && !pasoActivo_[1])) HabilitaBack(false);
        cmdNext_->setText("Next >");
    } while (pasoActual_ > 2 && !pasoActivo_[pasoActual_]);
    MuestraPaso(pasoActual_);
    HabilitaNext(true);
    if (pasoActual_ == 4) LlegaAlArbol();
    if (pasoActual_ == 3) label1_30_->show();
}

void FrmWizard::CmdCancel_Click() {
    if (descargado_) return;
    auto& d = Doc();
    d.Coleccion = coleccionInicial_;
    d.ColeccionAceptada = false;
    Cierra(false);
}

void FrmWizard::reject() {
    // Closed some other way than Cancel (the window manager's close): the same as
    // Cancel. The settings were edited live, and an open worksheet must not keep a
    // problem count or a title of a wizard that was never finished.
    CmdCancel_Click();
}

void FrmWizard::Cierra(bool aceptado) {
    Unload();
    done(aceptado ? QDialog::Accepted : QDialog::Rejected);
}

void FrmWizard::Unload() {
    descargado_ = true;
    enganchado_ = false;
    timer1_->stop();
}

void FrmWizard::changeEvent(QEvent* ev) {
    if (ev->type() == QEvent::ActivationChange) {
        if (isActiveWindow()) {
            if (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
        } else {
            enganchado_ = false;
        }
    }
    QDialog::changeEvent(ev);
}

void FrmWizard::Check2_Click() {
    const bool si = check2_->isChecked();
    pasoActivo_[3] = pasoActivo_[5] = pasoActivo_[6] = si;
}

void FrmWizard::Check3_Click() {
    if (check3_->isChecked()) {
        pasoActivo_[1] = true;
        if (pasoActual_ == 2) HabilitaBack(true);
        PintaLabel34(true);
    } else {
        pasoActivo_[1] = false;
        if (pasoActual_ == 2) HabilitaBack(false);
    }
}

void FrmWizard::MarcaAvanzadas(bool ticked) {
    check2_->setChecked(ticked);
    Check2_Click();
}

void FrmWizard::MarcaInicio(bool ticked) {
    check3_->setChecked(ticked);
    Check3_Click();
}

void FrmWizard::MarcaTipo(int k, bool ticked) {
    chkTip_[k]->setChecked(ticked);
    ChkTIP_Click();
}

void FrmWizard::ChkTIP_Click() {
    bool alguno = false;
    for (int k = 1; k <= 4; ++k) alguno = alguno || chkTip_[k]->isChecked();
    HabilitaNext(alguno);
}

void FrmWizard::Timer1_Timer() {
    QPushButton* cmds[3] = {cmdCancel_, cmdBack_, cmdNext_};
    for (int i = 1; i <= 2; ++i) {
        QLabel* et = botones_[i]->etiqueta();
        if (cmds[i]->isEnabled() && !et->isEnabled()) {
            botones_[i]->imagen()->setPixmap(QPixmap::fromImage(imagenActiva_));
            et->setEnabled(true);
            botones_[i]->imagen()->setEnabled(true);
        }
    }
    for (int i = 1; i <= 2; ++i) {
        QLabel* et = botones_[i]->etiqueta();
        if (!cmds[i]->isEnabled() && et->isEnabled()) {
            botones_[i]->imagen()->setPixmap(QPixmap::fromImage(imagenInactiva_));
            et->setEnabled(false);
            botones_[i]->imagen()->setEnabled(false);
        }
    }
    if (cmdNext_->text() != botones_[2]->etiqueta()->text()) botones_[2]->etiqueta()->setText(cmdNext_->text());
}

// --- Keys -------------------------------------------------------------------------

bool FrmWizard::Form_KeyDown(int tecla, Qt::KeyboardModifiers mods) {
    if (tecla == Qt::Key_Escape) {
        CmdCancel_Click();
        return true;
    }
    if (pasoActual_ != 2) return false;
    if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter || tecla == Qt::Key_Space) {
        if (cmdNext_->isEnabled()) CmdNext_Click();
        return true;
    }
    const int n = static_cast<int>(asignaturas_.size());
    int k = asignatura_ + 1;
    const bool shift = mods & Qt::ShiftModifier;
    switch (tecla) {
        case Qt::Key_PageDown:
        case Qt::Key_Right:
            if (++k > n) k = 1;
            break;
        case Qt::Key_Tab:
            if (shift) {
                if (--k < 1) k = n;
            } else if (++k > n) {
                k = 1;
            }
            break;
        case Qt::Key_Backtab:
        case Qt::Key_PageUp:
        case Qt::Key_Left:
            if (--k < 1) k = n;
            break;
        case Qt::Key_Down:
            k += 3;
            if (k > n) {
                k = k % 3;
                if (k == 0) k = 3;
                if (k > n) k = 1;
            }
            break;
        case Qt::Key_Up: {
            k -= 3;
            if (k < 1) {
                const int c = n % 3 == 1 ? 2 : (n % 3 == 2 ? 1 : 0);
                k = k + n + c;
                for (int r = 0; r < 2; ++r)
                    if (k > n) k -= 3;
                if (k < 1) k = 1;
            }
            break;
        }
        case Qt::Key_Home: k = 1; break;
        case Qt::Key_End: k = n; break;
        default: return false;
    }
    if (n > 0 && k >= 1 && k <= n) ImageASIG_Click(k);
    return true;
}

bool FrmWizard::eventFilter(QObject* obj, QEvent* ev) {
    auto* w = qobject_cast<QWidget*>(obj);
    // Only this window's own controls: a message box over it keeps its keys.
    const bool mio = w && w->window() == this;
    if (!mio) return QDialog::eventFilter(obj, ev);
    if (ev->type() == QEvent::KeyPress && isVisible() && !descargado_) {
        auto* k = static_cast<QKeyEvent*>(ev);
        if (Form_KeyDown(k->key(), k->modifiers())) return true;
        for (int i = 0; i < 2; ++i)
            if (obj == txCan_[i] && (k->key() == Qt::Key_Up || k->key() == Qt::Key_Down)) {
                TxCan_KeyDown(i, k->key() == Qt::Key_Up ? 38 : 40);
                return true;
            }
        return QDialog::eventFilter(obj, ev);
    }
    if (ev->type() == QEvent::FocusIn) {
        for (int i = 0; i < 2; ++i)
            if (obj == txCan_[i]) QTimer::singleShot(0, txCan_[i], [e = txCan_[i]] { e->selectAll(); });
    }
    if (ev->type() == QEvent::MouseButtonRelease) {
        // A click on a box's caption turns the box over.
        auto* lab = qobject_cast<QLabel*>(obj);
        auto* m = static_cast<QMouseEvent*>(ev);
        const bool dentro = lab && lab->rect().contains(m->position().toPoint());
        if (dentro && lab->objectName() == "LabelOA") {
            check2_->setChecked(!check2_->isChecked());
            Check2_Click();
            return true;
        }
        if (dentro && lab->objectName() == "LabelVI") {
            check3_->setChecked(!check3_->isChecked());
            Check3_Click();
            return true;
        }
    }
    if (ev->type() == QEvent::MouseButtonPress || ev->type() == QEvent::MouseButtonDblClick) {
        for (std::size_t i = 1; i < imageAsig_.size(); ++i)
            if (obj == imageAsig_[i]) {
                if (ev->type() == QEvent::MouseButtonDblClick) ImageASIG_DblClick(static_cast<int>(i));
                else ImageASIG_Click(static_cast<int>(i));
                return true;
            }
    }
    return QDialog::eventFilter(obj, ev);
}

// --- Subject step ---------------------------------------------------------------

std::string FrmWizard::AsignaturaElegida() const {
    if (asignatura_ < 0 || asignatura_ >= static_cast<int>(asignaturas_.size())) return {};
    return asignaturas_[asignatura_];
}

void FrmWizard::ImageASIG_Click(int indice) {
    if (indice < 1 || indice >= static_cast<int>(imageAsig_.size())) return;
    setFocus();
    HabilitaNext(true);
    asignatura_ = indice - 1;
    HabilitaNext(true);
    QLabel* img = imageAsig_[indice];
    shaSelec_->move(img->x() - (shaSelec_->width() - img->width()) / 2,
                    img->y() - (shaSelec_->height() - img->height()) / 2);
    shaSelec_->show();
    shaSelec_->lower();
    label1_18_->setText(Q(AsignaturaElegida()));
}

void FrmWizard::ImageASIG_DblClick(int indice) {
    (void)indice;
    HabilitaNext(true);
    CmdNext_Click();
}

// --- Topic tree ---------------------------------------------------------------------

int FrmWizard::ValorV() const { return -vScroll1_->value(); }
void FrmWizard::FijaV(int valor) { vScroll1_->setValue(-valor); }
int FrmWizard::ValorH() const { return -hScroll1_->value(); }
void FrmWizard::FijaH(int valor) { hScroll1_->setValue(-valor); }

void FrmWizard::RESIZE() {
    const int cw = lienzo_->width(), ch = lienzo_->height();
    vScroll1_->setGeometry(cw - vScroll1_->width(), 0, vScroll1_->width(), ch - hScroll1_->height());
    hScroll1_->setGeometry(0, ch - hScroll1_->height(), cw - vScroll1_->width(), hScroll1_->height());
    label2_->setGeometry(vScroll1_->x(), hScroll1_->y(), vScroll1_->width(), hScroll1_->height());
    label2_->setVisible(!vScroll1_->isHidden() || !hScroll1_->isHidden());
}

void FrmWizard::Seleccionar(int indice) { itemSeleccionado_ = indice; }

void FrmWizard::ActualizaTree() {
    auto& d = Doc();
    const int F = (lienzo_->height() - 4 - (hScroll1_->height() + 2)) / AltoFila;
    const int W = lienzo_->width() - 20 - (vScroll1_->width() + 2);
    int E = 0;
    bool desborde = false;
    QFont normal = lienzo_->font();
    QFont negrita = normal;
    negrita.setBold(true);
    const QFontMetrics fmN(normal), fmB(negrita);

    const std::vector<int> nodos = NodosVisibles(d);
    std::vector<int> filaDe(d.Arbol.size(), -1);
    lienzo_->filas.clear();
    lienzo_->puntos.clear();
    for (std::size_t r = 0; r < nodos.size(); ++r) {
        const int i = nodos[r];
        filaDe[i] = static_cast<int>(r);
        const auto& it = d.Arbol[i];
        const int x0 = desplazamientoH_ + 20 * it.Nivel;
        const int y = (desplazamientoV_ + static_cast<int>(r)) * AltoFila;
        LienzoArbol::Fila f;
        f.nodo = i;
        f.y = y;
        const QString texto = " " + Q(it.Nombre);
        const int ancho = (it.EsCarpeta ? fmB : fmN).horizontalAdvance(texto) + 4;
        const int izq = x0 + (it.EsCarpeta ? 37 : 44);
        f.etiqueta = QRect(izq, y + 3, ancho, 14);
        if (izq - desplazamientoH_ + ancho > W) {
            desborde = true;
            E = std::max(E, izq - desplazamientoH_ + ancho - W);
        }
        if (it.EsCarpeta) {
            f.expansor = QRect(x0 + 5, y + 5, 9, 9);
            f.carpeta = QRect(x0 + 15, y + 1, 18, 15);
        } else {
            f.expansor = QRect(x0 + 5, y + 1, 10, 16);
            f.casilla = QRect(x0 + 15, y, 14, 16);
            f.icono = QRect(x0 + 31, y, 13, 16);
        }
        lienzo_->filas.push_back(f);
    }
    // Connectors.
    for (std::size_t r = 0; r < nodos.size(); ++r) {
        const int i = nodos[r];
        if (i <= 1) continue;
        const auto& it = d.Arbol[i];
        const int x = desplazamientoH_ + 9 + 20 * it.Nivel;
        const int y = (desplazamientoV_ + static_cast<int>(r)) * AltoFila;
        if (it.EsCarpeta) {
            lienzo_->puntos.emplace_back(x, y + 1);
            lienzo_->puntos.emplace_back(x, y + 3);
            for (int j = i - 1; j >= 1 && filaDe[j] >= 0 && d.Arbol[j].Nivel > it.Nivel; --j) {
                const int yj = (desplazamientoV_ + filaDe[j]) * AltoFila;
                for (int dd = -1; dd <= 15; dd += 2) lienzo_->puntos.emplace_back(x, yj + dd);
            }
        } else if (d.Arbol[i - 1].Nivel == it.Nivel) {
            for (int dd : {-5, -3, -1}) lienzo_->puntos.emplace_back(x, y + dd);
        }
    }
    label2_->move(vScroll1_->x(), hScroll1_->y());

    const int N = static_cast<int>(nodos.size());
    if (N > F) {
        d.CargandoForm = true;
        vScroll1_->setRange(0, N - F);
        d.CargandoForm = false;
        vScroll1_->show();
        label2_->show();
        if (ValorV() != desplazamientoV_) {
            // The origin follows the bar when a smaller range moved its value.
            desplazamientoV_ = ValorV();
            ActualizaTree();
            return;
        }
    } else {
        vScroll1_->hide();
        // The hidden bar starts from the top when it is needed again.
        d.CargandoForm = true;
        FijaV(0);
        d.CargandoForm = false;
        if (desplazamientoV_ != 0) {
            desplazamientoV_ = 0;
            ActualizaTree();
            return;
        }
        label2_->setVisible(!hScroll1_->isHidden());
    }
    if (desborde) {
        d.CargandoForm = true;
        hScroll1_->setRange(0, E + 16);
        d.CargandoForm = false;
        hScroll1_->show();
        label2_->show();
        if (ValorH() != desplazamientoH_) {
            desplazamientoH_ = ValorH();
            ActualizaTree();
            return;
        }
    } else {
        hScroll1_->hide();
        d.CargandoForm = true;
        FijaH(0);
        d.CargandoForm = false;
        if (desplazamientoH_ != 0) {
            desplazamientoH_ = 0;
            ActualizaTree();
            return;
        }
        label2_->setVisible(!vScroll1_->isHidden());
    }
    lienzo_->update();
    if (lienzo_->isVisible()) lienzo_->setFocus();
}

void FrmWizard::ActualizaSeleccion() {
    lienzo_->update();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    CompruebaScroll();
    if (lienzo_->isVisible()) lienzo_->setFocus();
}

void FrmWizard::CompruebaScroll() {
    const int hh = hScroll1_->isHidden() ? 0 : hScroll1_->height();
    const LienzoArbol::Fila* f = nullptr;
    for (const auto& fila : lienzo_->filas)
        if (fila.nodo == itemSeleccionado_) f = &fila;
    if (!f) return;
    const int t = f->etiqueta.top();
    const int v = ValorV();
    if (t < 0 && v < 0) {
        FijaV(v + 1);
    } else if (lienzo_->height() - hh < t + f->etiqueta.height() && v > -vScroll1_->maximum()) {
        FijaV(v - 1);
    }
}

void FrmWizard::AE_ItemEXProyect() {
    auto& d = Doc();
    if (itemSeleccionado_ < 1 || itemSeleccionado_ > d.NumItemsArbol) {
        RECUENTA();
        return;
    }
    auto& s = d.Arbol[itemSeleccionado_];
    if (s.Descripcion.rfind("&DP", 0) == 0) {
        imageProgre_->show();
        label1_10_->show();
        label1_6_->setText(Q(s.Descripcion.substr(3)));
    } else {
        imageProgre_->hide();
        label1_10_->hide();
        label1_6_->setText(Q(s.Descripcion));
    }
    auto muestra = [&](int k, bool si) {
        vScroll2_[k]->setVisible(si);
        shapeCan_[k]->setVisible(si);
        txCan_[k]->setVisible(si);
        (k == 0 ? label1_16_ : label1_21_)->setVisible(si);
    };
    if (!s.EsCarpeta && s.Marcado) {
        muestra(0, true);
        if (s.Cantidad == 0) s.Cantidad = 1;
        const QString t0 = QString::number(s.Cantidad);
        if (txCan_[0]->text() != t0) txCan_[0]->setText(t0);
        else TxCan_Change(0);
        if (s.Clase == ClaseCuestiones || s.Clase == ClaseEjercicios) {
            muestra(1, true);
            if (s.ItemsProblema == 0) s.ItemsProblema = 6;
            const QString t1 = QString::number(s.ItemsProblema);
            if (txCan_[1]->text() != t1) txCan_[1]->setText(t1);
            else TxCan_Change(1);
            label1_21_->setText(s.Clase == ClaseCuestiones ? QString::fromUtf8("N\xC2\xBA of question for each one")
                                                          : QString::fromUtf8("N\xC2\xBA of exercises for each one"));
        } else {
            muestra(1, false);
        }
    } else {
        muestra(0, false);
        muestra(1, false);
    }
    RECUENTA();
}

void FrmWizard::RECUENTA() {
    auto& d = Doc();
    const std::int32_t total = SumaCantidades(d);
    txTot_->setText(QString::number(total));
    d.Coleccion.NumProblemas = total;
}

bool FrmWizard::EditorVisible(int k) const { return !txCan_[k]->isHidden(); }
QString FrmWizard::TextoTotal() const { return txTot_->text(); }
QString FrmWizard::TextoItems() const { return label1_21_->text(); }
QString FrmWizard::Descripcion() const { return label1_6_->text(); }
bool FrmWizard::ProgresivaVisible() const { return !imageProgre_->isHidden(); }

void FrmWizard::TxCan_Change(int k) {
    auto& d = Doc();
    if (itemSeleccionado_ < 1 || itemSeleccionado_ > d.NumItemsArbol) return;
    auto& s = d.Arbol[itemSeleccionado_];
    auto leido = NumeroInicial(C(txCan_[k]->text()), 32767);
    if (!leido) return;  // beyond 16 bits: nothing changes
    int v = static_cast<int>(*leido);
    QScrollBar* spin = vScroll2_[k];
    if (v > 0 && v <= 99) {
        spin->setValue(-v);
        if (k == 0) {
            s.Cantidad = static_cast<std::int16_t>(v);
            RECUENTA();
        } else if (v > s.MaxItems) {
            s.ItemsProblema = s.MaxItems;
            spin->setValue(-std::max<int>(1, s.MaxItems));
            VScroll2_Change(1);
        } else {
            s.ItemsProblema = static_cast<std::int16_t>(v);
        }
    } else {
        v = -spin->value();
        txCan_[k]->setText(QString::number(v));
        if (k == 0) {
            s.Cantidad = static_cast<std::int16_t>(v);
            RECUENTA();
        } else {
            s.ItemsProblema = static_cast<std::int16_t>(v);
        }
    }
}

void FrmWizard::VScroll2_Change(int k) {
    const QString t = QString::number(-vScroll2_[k]->value());
    if (txCan_[k]->text() != t) txCan_[k]->setText(t);
}

void FrmWizard::TxCan_KeyDown(int k, int tecla) {
    const int v = -vScroll2_[k]->value();
    if (tecla == 38 && v + 1 <= 99) vScroll2_[k]->setValue(-(v + 1));
    if (tecla == 40 && v - 1 >= 1) vScroll2_[k]->setValue(-(v - 1));
}

void FrmWizard::ItemCHK_MouseDown(int indice) {
    Seleccionar(indice);
    lienzo_->casillaPulsada = indice;
    lienzo_->update();
    ActualizaSeleccion();
    AE_ItemEXProyect();
}

void FrmWizard::ItemCHK_MouseUp(int indice) {
    (void)indice;
    lienzo_->casillaPulsada = 0;
    lienzo_->update();
}

void FrmWizard::ItemCHK_Click(int indice) {
    auto& d = Doc();
    if (indice < 1 || indice > d.NumItemsArbol || d.Arbol[indice].EsCarpeta) return;
    d.Arbol[indice].Marcado = !d.Arbol[indice].Marcado;
    lienzo_->update();
    AE_ItemEXProyect();
}

void FrmWizard::LblItem_DblClick(int indice) {
    auto& d = Doc();
    if (indice < 1 || indice > d.NumItemsArbol) return;
    Seleccionar(indice);
    auto& it = d.Arbol[indice];
    if (it.EsCarpeta) {
        it.Expandido = !it.Expandido;
        ActualizaTree();
    } else {
        it.Marcado = !it.Marcado;
        lienzo_->update();
    }
    AE_ItemEXProyect();
}

void FrmWizard::HeadIMG_DblClick(int indice) {
    auto& d = Doc();
    if (indice < 1 || indice > d.NumItemsArbol) return;
    d.Arbol[indice].Expandido = !d.Arbol[indice].Expandido;
    ActualizaTree();
    AE_ItemEXProyect();
    lienzo_->setFocus();
}

void FrmWizard::PMImg_MouseDown(int indice, Qt::MouseButton boton) {
    auto& d = Doc();
    if (indice >= 1 && indice <= d.NumItemsArbol && d.Arbol[indice].EsCarpeta) {
        if (boton == Qt::LeftButton) d.Arbol[indice].Expandido = !d.Arbol[indice].Expandido;
        Seleccionar(indice);
        ActualizaTree();
        AE_ItemEXProyect();
    }
    lienzo_->setFocus();
}

void FrmWizard::Picture1_KeyDown(int tecla) {
    auto& d = Doc();
    const int s = itemSeleccionado_;
    if (s < 1 || s > d.NumItemsArbol) return;
    if (tecla == 13 || tecla == 32) {
        if (d.Arbol[s].EsCarpeta) {
            d.Arbol[s].Expandido = !d.Arbol[s].Expandido;
            ActualizaTree();
        } else {
            LblItem_DblClick(s);
        }
        return;
    }
    const std::vector<int> nodos = NodosVisibles(d);
    auto pos = std::find(nodos.begin(), nodos.end(), s);
    if (pos == nodos.end()) return;
    if (tecla == 37 || tecla == 38) {
        if (pos == nodos.begin()) return;
        Seleccionar(*(pos - 1));
    } else if (tecla == 39 || tecla == 40) {
        if (pos + 1 == nodos.end()) return;
        Seleccionar(*(pos + 1));
    } else {
        return;
    }
    ActualizaSeleccion();
    AE_ItemEXProyect();
}

void FrmWizard::MouseWheel(int rotacion) {
    if (!enganchado_ || vScroll1_->isHidden()) return;
    // Stored sense: top end 0, bottom end negative, so d = -1.
    const int minimo = 0, maximo = -vScroll1_->maximum();
    const int d = maximo > minimo ? 1 : (maximo < minimo ? -1 : 0);
    int v = ValorV();
    if (rotacion > 0) {
        v -= d;
        if (d == 1) v = std::max(v, minimo);
        else v = std::min(v, minimo);
    } else {
        v += d;
        if (d == 1) v = std::min(v, maximo);
        else v = std::max(v, maximo);
    }
    FijaV(v);
}

void FrmWizard::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.setPen(QColor(224, 224, 224));
    p.drawRect(-1, 29, 770, 456);
    p.setPen(QColor(150, 158, 190));
    p.drawRect(0, 0, width() - 1, height() - 1);
}

}  // namespace wizard
