#include "wizard/frm_prop_col.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "platform/qt/qt_fonts.h"
#include "wizard/dialog_frame.h"
#include "wizard/settings_editors.h"

namespace wizard {

namespace {

constexpr int kAncho = 631;
constexpr int kAlto = 485;
constexpr int kAltoBarra = 31;
const QColor kColorPestana(64, 64, 128);
const QColor kColorPestanaPulsada(240, 240, 255);

// A page of the dialog: a persistent drawing (ruled white) behind its editors.
class Lienzo : public QWidget {
public:
    Lienzo(int ancho, int alto, QWidget* padre) : QWidget(padre), dibujo(LienzoNitido(ancho, alto, QImage::Format_RGB32)) {
        resize(ancho, alto);
        dibujo.fill(Qt::white);
    }
    QImage dibujo;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.drawImage(0, 0, dibujo);
    }
};

// Tab artwork: a rounded tab, pale when normal and white with a stronger outline when
// chosen.
QPixmap ImagenPestana(int ancho, bool elegida) {
    QImage img = LienzoNitido(ancho, 26);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    QPainterPath forma;
    forma.moveTo(0.5, 26);
    forma.lineTo(0.5, 7);
    forma.quadTo(0.5, 0.5, 7, 0.5);
    forma.lineTo(ancho - 12, 0.5);
    forma.cubicTo(ancho - 6, 0.5, ancho - 5, 26, ancho - 0.5, 26);
    forma.closeSubpath();
    QLinearGradient g(0, 0, 0, 26);
    if (elegida) {
        g.setColorAt(0, QColor(255, 255, 255));
        g.setColorAt(1, QColor(236, 240, 252));
    } else {
        g.setColorAt(0, QColor(232, 236, 248));
        g.setColorAt(1, QColor(200, 208, 232));
    }
    p.fillPath(forma, g);
    p.setPen(QPen(elegida ? QColor(96, 104, 150) : QColor(150, 158, 190), 1));
    p.drawPath(forma);
    return QPixmap::fromImage(img);
}

struct Pagina {
    const char* pestana;  // tab caption
    const char* titulo;   // caption box of the page
    QRect grupo;          // the group outline (left, top, width, height) on the page
};

const Pagina kPaginas[6] = {
    {"", "", QRect()},
    {" Title", "Title of the Worksheet", QRect(48, 70, 480, 56)},
    {" Sort", "Sorting method", QRect(48, 70, 300, 76)},
    {" Answers", "Position of answers", QRect(48, 70, 440, 150)},
    {" Problem numbers", "Problem numbers", QRect(48, 70, 480, 112)},
    {" Page numbers", "Page numbers", QRect(48, 70, 480, 144)},
};

}  // namespace

int FrmPropCol::EtiquetaPestana(int k) {
    // The third tab has no tag and so shares the first pair of pictures.
    static const int etiquetas[6] = {0, 0, 2, 0, 4, 4};
    return (k >= 1 && k <= 5) ? etiquetas[k] : 0;
}

FrmPropCol::FrmPropCol(QWidget* padre, document::Documento& doc) : QDialog(padre), doc_(doc) {
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setWindowTitle(QStringLiteral("Properties of the Worksheet"));
    setFixedSize(kAncho, kAlto);
    setModal(true);
    Form_Load();
}

bool FrmPropCol::Mostrar(QWidget* padre, document::Documento& doc) {
    FrmPropCol dialogo(padre, doc);
    dialogo.exec();
    return doc.ColeccionAceptada;
}

void FrmPropCol::Form_Load() {
    using platform::qt::ToQString;
    // 1. The record as found, for Cancel.
    ColeccionInicial = doc_.Coleccion;

    // 2. The editors (palette, colour strip and its marker at (2, 2)).
    editores_ = new EditoresColeccion(Ventana::Propiedades, this, doc_);

    // 3. Background, title bar and its ends.
    fondo_ = LienzoNitido(kAncho, kAlto, QImage::Format_RGB32);
    fondo_.fill(QColor(160, 160, 176));
    {
        QPainter p(&fondo_);
        PintaFondoRayado(p, kAncho - 2, kAlto - 2, kAlto - 3);
    }
    auto* image7 = new QLabel(this);
    image7->setObjectName(QStringLiteral("Image7"));
    image7->setPixmap(QPixmap::fromImage(ImagenBarraTitulo(kAncho, kAltoBarra)));
    image7->setGeometry(0, 0, kAncho, kAltoBarra);
    for (int i = 1; i <= 2; ++i) {
        auto* extremo = new QLabel(this);
        extremo->setObjectName(QStringLiteral("Image8_%1").arg(i));
        extremo->setPixmap(QPixmap::fromImage(ImagenExtremoBarra(kAltoBarra, i == 2)));
        extremo->setGeometry(i == 1 ? 0 : kAncho - 6, 0, 6, kAltoBarra);
    }
    auto* label4 = new QLabel(QStringLiteral("Properties of the Worksheet"), this);
    label4->setObjectName(QStringLiteral("Label4"));
    QFont fuenteTitulo(QStringLiteral("Arial"));
    fuenteTitulo.setPixelSize(14);
    fuenteTitulo.setBold(true);
    label4->setFont(fuenteTitulo);
    label4->setStyleSheet(QStringLiteral("color: rgb(40, 40, 90); background: transparent;"));
    label4->setGeometry(14, 4, 400, 22);
    auto* arrastre = new ArrastreTitulo(this);
    arrastre->vigila(image7);
    arrastre->vigila(label4);
    auto* cerrar = new MarcaCerrar(this, QStringLiteral("Close"));
    cerrar->etiqueta()->setObjectName(QStringLiteral("Label6"));
    cerrar->etiqueta()->move(kAncho - 26, 4);
    connect(cerrar, &MarcaCerrar::clicked, this, &FrmPropCol::Label6_Click);

    // 5. Pages and tabs; 6. caption boxes.
    {
        QPainter p(&fondo_);
        DibujaMarcoTitulo(p, 10, 40, 610, 370, QStringLiteral("-"), true);
    }
    image6_[0] = ImagenPestana(84, false);
    image6_[1] = ImagenPestana(84, true);
    image6_[2] = ImagenPestana(72, false);
    image6_[3] = ImagenPestana(72, true);
    image6_[4] = ImagenPestana(146, false);
    image6_[5] = ImagenPestana(146, true);
    auto AnchoPestana = [this](int t) { return qRound(image6_[t].deviceIndependentSize().width()); };
    QWidget* grupos[6] = {nullptr, editores_->GrupoTitulo, editores_->GrupoOrden, editores_->GrupoSoluciones,
                          editores_->GrupoNumeros, editores_->GrupoPaginas};
    QFont fuentePestana(QStringLiteral("Arial"));
    fuentePestana.setPixelSize(13);
    fuentePestana.setBold(true);
    int x = 10;
    for (int k = 1; k <= 5; ++k) {
        auto* pagina = new Lienzo(576, 320, this);
        pagina->setObjectName(QStringLiteral("Frame1_%1").arg(k));
        pagina->move(26, 68);
        pagina->hide();
        frame1_[k] = pagina;

        const int t = EtiquetaPestana(k);
        image3_[k] = new QLabel(this);
        image3_[k]->setObjectName(QStringLiteral("Image3_%1").arg(k));
        image3_[k]->setPixmap(image6_[t]);
        image3_[k]->setGeometry(x, 40, AnchoPestana(t), 26);
        lblTab_[k] = new QLabel(ToQString(kPaginas[k].pestana), this);
        lblTab_[k]->setObjectName(QStringLiteral("LblTAB_%1").arg(k));
        lblTab_[k]->setFont(fuentePestana);
        lblTab_[k]->setStyleSheet(QStringLiteral("color: rgb(64, 64, 128); background: transparent;"));
        lblTab_[k]->setGeometry(x + 5, 40, AnchoPestana(t) - 12, 24);
        lblTab_[k]->setCursor(Qt::PointingHandCursor);
        lblTab_[k]->installEventFilter(this);
        x += AnchoPestana(t) - 1;  // each tab overlaps the previous by one pixel

        {
            QPainter p(&pagina->dibujo);
            p.setPen(QColor(229, 229, 229));
            for (int y = 0; y <= 350; y += 2) p.drawLine(0, y, 606, y);
            const QRect& s = kPaginas[k].grupo;
            DibujaMarcoTitulo(p, s.left() - 20, s.top() - 30, s.width() + 42, s.height() + 52,
                              ToQString(kPaginas[k].titulo), true);
        }
        QWidget* g = grupos[k];
        g->setParent(pagina);
        g->move(kPaginas[k].grupo.left() + 10, kPaginas[k].grupo.top() + 8);
        g->show();
    }
    // The later tabs are drawn over the earlier ones, as placed; the chosen one on top.
    for (int k = 1; k <= 5; ++k) lblTab_[k]->raise();

    // 7. The first tab.
    frame1_[1]->show();
    pestanaActual_ = 1;
    LblTAB_Click(1);

    // 8.-10. The editors from the record, under CargandoForm; then the drawn buttons.
    editores_->CargaPropiedades();
    const int posX[2] = {480, 315}, posY[2] = {437, 437};
    const char* textos[2] = {"Cancel", "Ok"};
    for (int i = 0; i < 2; ++i) {
        auto* boton = new BotonDibujado(this, ImagenBoton(136, 34, i == 1), ToQString(textos[i]));
        boton->imagen()->setObjectName(QStringLiteral("Image1_%1").arg(i));
        boton->etiqueta()->setObjectName(QStringLiteral("Label3_%1").arg(i));
        boton->coloca(posX[i], posY[i]);
        connect(boton, &BotonDibujado::clicked, this, [this, i] { Label3_Click(i); });
    }
}

void FrmPropCol::Form_Activate() {
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    editores_->TxTITULO->setFocus();
}

void FrmPropCol::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    Form_Activate();
}

void FrmPropCol::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, fondo_);
}

void FrmPropCol::LblTAB_Click(int indice) {
    if (indice < 1 || indice > 5) return;
    for (int k = 1; k <= 5; ++k) {
        const int t = EtiquetaPestana(k);
        image3_[k]->setPixmap(image6_[k == indice ? t + 1 : t]);
        frame1_[k]->setVisible(k == indice);
    }
    image3_[indice]->raise();
    lblTab_[indice]->raise();
    pestanaActual_ = indice;
    if (indice == 1) editores_->TxTITULO->setFocus();
}

bool FrmPropCol::eventFilter(QObject* objeto, QEvent* evento) {
    for (int k = 1; k <= 5; ++k) {
        if (objeto != lblTab_[k]) continue;
        auto colorea = [&](const QColor& c) {
            lblTab_[k]->setStyleSheet(QStringLiteral("color: rgb(%1, %2, %3); background: transparent;")
                                          .arg(c.red())
                                          .arg(c.green())
                                          .arg(c.blue()));
        };
        if (evento->type() == QEvent::MouseButtonPress) {
            colorea(kColorPestanaPulsada);
            return true;
        }
        if (evento->type() == QEvent::MouseButtonRelease) {
            auto* m = static_cast<QMouseEvent*>(evento);
            colorea(kColorPestana);
            if (m->button() == Qt::LeftButton && lblTab_[k]->rect().contains(m->position().toPoint()))
                LblTAB_Click(k);
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

void FrmPropCol::CmdNext_Click() {
    doc_.ColeccionAceptada = true;
    QDialog::accept();
}

void FrmPropCol::CmdCancel_Click() {
    doc_.Coleccion = ColeccionInicial;
    doc_.ColeccionAceptada = false;
    QDialog::reject();
}

void FrmPropCol::reject() { CmdCancel_Click(); }

void FrmPropCol::Label3_Click(int indice) {
    if (indice == 0)
        CmdCancel_Click();
    else if (indice == 1)
        CmdNext_Click();
}

void FrmPropCol::Label6_Click() { CmdCancel_Click(); }

}  // namespace wizard
