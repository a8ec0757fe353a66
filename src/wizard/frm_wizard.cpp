// The wizard's window: its steps built, laid out and shown.

#include "wizard/frm_wizard.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <optional>

#include "document/worksheet.h"
#include "platform/cp1252.h"
#include "platform/files.h"
#include "platform/qt/qt_desktop.h"
#include "wizard/dialog_frame.h"
#include "wizard/frm_wizard_parts.h"
#include "wizard/settings_editors.h"
#include "wizard/wizard_settings.h"
#include "wizard/wizard_texts.h"

namespace wizard {

namespace {

constexpr int AnchoVentana = 768;
constexpr int AltoVentana = 557;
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

// The picture of a subject that has no picture file: a plain tile with its name.
QImage PlantillaAsignatura(const std::string& asignatura) {
    QImage img = LienzoNitido(AnchoAsig, AltoAsig);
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

}  // namespace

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


// --- The window -----------------------------------------------------------------

FrmWizard::FrmWizard(platform::SettingsStore& ajustes, platform::MessageBoxes& mensajes, std::string aplicacion,
                     QWidget* padre)
    : QDialog(padre, Qt::Dialog | Qt::FramelessWindowHint),
      ajustes_(ajustes),
      mensajes_(mensajes),
      aplicacion_(std::move(aplicacion)) {
    setObjectName("FrmWizard");
    setFixedSize(AnchoVentana, AltoVentana);
    setModal(true);

    // Title bar.
    auto* barra = new QLabel(this);
    barra->setObjectName("Image6");
    barra->setPixmap(QPixmap::fromImage(ImagenBarraTitulo(AnchoVentana, 30)));
    barra->setGeometry(0, 0, AnchoVentana, 30);
    for (int i = 1; i <= 2; ++i) {
        auto* extremo = new QLabel(this);
        extremo->setObjectName(QStringLiteral("Image3_%1").arg(i));
        extremo->setPixmap(QPixmap::fromImage(ImagenExtremoBarra(30, i == 2)));
        extremo->setGeometry(i == 1 ? 0 : AnchoVentana - 6, 0, 6, 30);
    }
    auto* titulo = new QLabel(this);
    titulo->setObjectName("Label4");
    QFont ft("Arial");
    ft.setPixelSize(13);
    ft.setBold(true);
    titulo->setFont(ft);
    titulo->setStyleSheet("color: rgb(64, 64, 128); background: transparent;");
    titulo->setGeometry(12, 6, 500, 20);
    auto* cerrar = new MarcaCerrar(this, QString());
    cerrar->etiqueta()->setObjectName("Label6");
    cerrar->etiqueta()->move(AnchoVentana - 26, 4);
    connect(cerrar, &MarcaCerrar::clicked, this, [this] { CmdCancel_Click(); });
    auto* arrastre = new ArrastreTitulo(this);
    arrastre->vigila(barra);
    arrastre->vigila(titulo);

    CreaPaginas();

    // Hidden commands: they carry the enabled state of Back and Next and Next's caption.
    // Captions and tool tips come from the wizard's table at load (Set2Idioma).
    cmdCancel_ = new QPushButton(this);
    cmdCancel_->setObjectName("CmdCancel");
    cmdBack_ = new QPushButton(this);
    cmdBack_->setObjectName("CmdBack");
    cmdNext_ = new QPushButton(this);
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
    for (int i = 0; i < 3; ++i) {
        botones_[i] = new BotonDibujado(this, imagenActiva_, QString());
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
    auto* labelVI = new QLabel(this);
    labelVI->setObjectName("LabelVI");
    labelVI->setGeometry(40, 500, 220, 18);
    check2_ = new QCheckBox(this);
    check2_->setObjectName("Check2");
    check2_->setGeometry(20, 524, 18, 18);
    auto* labelOA = new QLabel(this);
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

bool FrmWizard::Ejecutar(QWidget* padre, platform::SettingsStore& ajustes, platform::MessageBoxes& mensajes,
                         const std::string& aplicacion) {
    FrmWizard w(ajustes, mensajes, aplicacion, padre);
    w.exec();
    return Doc().ColeccionAceptada;
}

void FrmWizard::CreaPaginas() {
    for (int k = 1; k <= 7; ++k) {
        fondo_[k] = LienzoNitido(766, 451);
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

void FrmWizard::DibujaCaja(int paso, int x, int y, int w, int h, const Texto& texto, bool activo) {
    QPainter p(&fondo_[paso]);
    DibujaMarcoTitulo(p, x, y, w, h, Q(texto()), activo);
    AnotaCaja(frame1_[paso], Q(texto()));
}

void FrmWizard::CreaPasoInicio() {
    QWidget* pg = frame1_[1];
    auto* mascota = new QLabel(pg);
    mascota->setObjectName("Image7");
    QImage img = LienzoNitido(96, 110);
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
    QFont f("Arial");
    f.setPixelSize(15);
    label1_3_ = new QLabel(pg);
    label1_3_->setObjectName("Label1_3");
    label1_4_ = new QLabel(pg);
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
    label1_18_ = new QLabel(pg);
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
    QFont f("Arial");
    f.setPixelSize(14);
    for (int k = 1; k <= 4; ++k) {
        chkTip_[k] = new QCheckBox(pg);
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
    label1_30_ = new QLabel(pg);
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
        QImage img = LienzoNitido(16, 16);
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(200, 120, 0));
        for (int k = 0; k < 4; ++k) p.drawRect(1 + 4 * k, 13 - 3 * k, 3, 2 + 3 * k);
        imageProgre_->setPixmap(QPixmap::fromImage(img));
    }
    imageProgre_->setGeometry(534, 130, 16, 16);
    label1_10_ = new QLabel(pg);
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
    label1_16_ = new QLabel(pg);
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
    for (int j = 0; j < 3; ++j) {
        auto* icono = new QLabel(pg);
        icono->setObjectName(QString("ImgTIP_%1").arg(clases[j]));
        icono->setPixmap(QPixmap::fromImage(ImagenTipo(clases[j])));
        icono->setGeometry(556, 280 + 24 * j, 13, 16);
        auto* l = new QLabel(pg);
        l->setObjectName(QString("Label1_%1").arg(31 + j));
        l->setFont(f);
        l->setGeometry(576, 280 + 24 * j, 130, 16);
    }
    auto* lt = new QLabel(pg);
    lt->setObjectName("LabelTotal");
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
void FrmWizard::CajaAlrededor(int paso, QWidget* grupo, const Texto& texto) {
    DibujaCaja(paso, grupo->x() - 20, grupo->y() - 30, grupo->width() + 42, grupo->height() + 52, texto, true);
}

void FrmWizard::Form_Load() {
    auto& d = Doc();
    Set2Idioma(this);
    coleccionInicial_ = d.Coleccion;
    if (document::kEdicion == document::Edicion::TEQA) findChild<QLabel*>("Label4")->setText(Q(textos::TituloTEQA));

    const AjustesAsistente a = LeerAjustes(ajustes_, aplicacion_);
    AplicaAjustes(a, d.Coleccion);

    // Caption boxes of the pages.
    DibujaCaja(1, 210, 50, 470, 274, textos::CajaAsistente, true);
    DibujaCaja(2, 40, 20, 682, 400, textos::CajaAsignatura, true);
    DibujaCaja(3, 180, 70, 402, 322, textos::CajaTipos, true);
    DibujaCaja(4, 8, 8, 750, 443, textos::CajaTemas, true);
    DibujaCaja(4, 532, 242, 190, 120, textos::CajaTipos, false);
    CajaAlrededor(5, editores_->GrupoNumeros, textos::CajaNumeros);
    CajaAlrededor(5, editores_->GrupoPaginas, textos::CajaPaginas);
    CajaAlrededor(6, editores_->GrupoOrden, textos::CajaOrden);
    CajaAlrededor(6, editores_->GrupoSoluciones, textos::CajaSoluciones);
    CajaAlrededor(7, editores_->GrupoTitulo, textos::CajaTitulo);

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
    const std::string carpeta = platform::qt::DataFolder();
    for (std::size_t i = 1; i <= asignaturas_.size(); ++i) {
        const std::string& s = asignaturas_[i - 1];
        auto* l = new QLabel(frame1_[2]);
        l->setObjectName(QString("ImageASIG_%1").arg(i));
        QImage img;
        // The subject is a text; its picture's file is named in UTF-8.
        img = platform::qt::LeeImagen(carpeta + "/" + platform::NombreArchivoImagen(s + ".jpg"));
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

}  // namespace wizard
