#include "wizard/dialog_frame.h"

#include <QEvent>
#include <QFont>
#include <QGuiApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVariant>
#include <QWidget>

#include <cmath>

namespace wizard {

namespace {

// The pieces of the frame bitmap (left, top, width, height).
const QRect kTabIzq(0, 0, 13, 26);
const QRect kTabCentro(13, 0, 8, 26);
const QRect kTabDer(23, 0, 14, 26);
const QRect kBordeSup(38, 0, 12, 26);
const QRect kEsquinaSupDer(54, 0, 12, 26);
const QRect kBordeIzq(0, 26, 13, 6);
const QRect kBordeDer(54, 26, 12, 6);
const QRect kEsquinaInfIzq(0, 43, 13, 12);
const QRect kBordeInf(13, 43, 12, 12);
const QRect kEsquinaInfDer(54, 43, 12, 12);

QFont FuenteTitulo() {
    QFont f("Arial");
    f.setPixelSize(13);  // 10 points on a 96-dpi screen
    f.setBold(true);
    return f;
}

// The frame: a line 6 pixels in from the left and right, on row 20 at the top and 49
// at the bottom, with rounded corners; the tab is a filled rounded block on rows 1..20.
QImage DibujaBitmap(bool activo) {
    QImage img = LienzoNitido(66, 55);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    const QColor linea(150, 158, 190);
    const QColor tab = activo ? QColor(214, 220, 240) : QColor(226, 226, 228);
    const QColor tabBorde = activo ? QColor(150, 158, 190) : QColor(170, 170, 174);
    QPen pen(linea, 1.2);
    p.setPen(pen);

    // Tab: left end, middle and right end (the right end slopes down to the frame line).
    QPainterPath izq;
    izq.moveTo(6.5, 26);
    izq.lineTo(6.5, 8);
    izq.quadTo(6.5, 1.5, 13, 1.5);
    izq.lineTo(13, 20.5);
    izq.lineTo(6.5, 20.5);
    p.fillPath(izq, tab);
    p.setPen(QPen(tabBorde, 1.2));
    QPainterPath izqBorde;
    izqBorde.moveTo(6.5, 26);
    izqBorde.lineTo(6.5, 8);
    izqBorde.quadTo(6.5, 1.5, 13, 1.5);
    p.drawPath(izqBorde);
    p.fillRect(QRectF(13, 1.5, 8, 19), tab);
    p.drawLine(QPointF(13, 1.5), QPointF(21, 1.5));
    QPainterPath der;
    der.moveTo(23, 1.5);
    der.lineTo(27, 1.5);
    der.cubicTo(31, 1.5, 31, 20.5, 37, 20.5);
    der.lineTo(23, 20.5);
    der.closeSubpath();
    p.fillPath(der, tab);
    QPainterPath derBorde;
    derBorde.moveTo(23, 1.5);
    derBorde.lineTo(27, 1.5);
    derBorde.cubicTo(31, 1.5, 31, 20.5, 37, 20.5);
    p.drawPath(derBorde);
    // The frame line under the tab.
    p.setPen(pen);
    p.drawLine(QPointF(6.5, 20.5), QPointF(37, 20.5));

    // Top edge and top-right corner.
    p.drawLine(QPointF(38, 20.5), QPointF(50, 20.5));
    QPainterPath esq;
    esq.moveTo(54, 20.5);
    esq.quadTo(59.5, 20.5, 59.5, 26);
    p.drawPath(esq);
    // Side tiles.
    p.drawLine(QPointF(6.5, 26), QPointF(6.5, 32));
    p.drawLine(QPointF(59.5, 26), QPointF(59.5, 32));
    // Bottom corners and edge. The side tiles may run down to the bottom line whatever
    // the box's height, so these corners are only slightly rounded: a wider curve would
    // leave the tile's straight line sticking out beside it.
    QPainterPath infIzq;
    infIzq.moveTo(6.5, 43);
    infIzq.lineTo(6.5, 47.5);
    infIzq.quadTo(6.5, 49.5, 8.5, 49.5);
    infIzq.lineTo(13, 49.5);
    p.drawPath(infIzq);
    p.drawLine(QPointF(13, 49.5), QPointF(25, 49.5));
    QPainterPath infDer;
    infDer.moveTo(54, 49.5);
    infDer.lineTo(57.5, 49.5);
    infDer.quadTo(59.5, 49.5, 59.5, 47.5);
    infDer.lineTo(59.5, 43);
    p.drawPath(infDer);
    return img;
}

void Pieza(QPainter& p, const QImage& bitmap, const PiezaMarco& pieza) {
    if (pieza.destino.width() <= 0 || pieza.destino.height() <= 0) return;
    // The source rectangle counts the bitmap's own pixels.
    const qreal r = bitmap.devicePixelRatio();
    const QRectF f = pieza.fuente;
    p.drawImage(pieza.destino, bitmap, QRectF(f.x() * r, f.y() * r, f.width() * r, f.height() * r));
}

}  // namespace

GeometriaMarco CalculaMarcoTitulo(double x, double y, double w, double h, double tw, bool activo) {
    GeometriaMarco g;
    const double yE = std::floor(y / 2) * 2;
    const double hE = std::floor(h / 2) * 2;
    auto add = [&](const QRect& f, double dx, double dy, double dw, double dh, bool gris = false) {
        g.piezas.push_back({f, QRectF(dx, dy, dw, dh), gris});
    };
    const bool gris = !activo;
    add(kTabIzq, x, yE, 13, 26, gris);
    add(kTabCentro, x + 13, yE, tw + 10, 26, gris);
    add(kTabDer, x + tw + 20, yE, 14, 26, gris);
    add(kBordeSup, x + tw + 34, yE, w - tw - 46, 26);
    add(kEsquinaSupDer, x + w - 12, yE, 12, 26);
    for (int i = 26; i <= hE - 12; i += 6) add(kBordeIzq, x, yE + i, 13, 6);
    for (int i = 26; i <= hE - 12; i += 6) add(kBordeDer, x + w - 12, yE + i, 12, 6);
    const double yb = yE + hE - 13;
    add(kEsquinaInfIzq, x, yb, 13, 12);
    add(kBordeInf, x + 13, yb, w - 25, 12);
    add(kEsquinaInfDer, x + w - 12, yb, 12, 12);
    g.texto = QPointF(x + 12, yE);
    g.colorTexto = activo ? ColorMarco() : QColor(104, 104, 108);
    return g;
}

const QImage& Picanvas() {
    static const QImage img = DibujaBitmap(true);
    return img;
}

const QImage& Picanvasg() {
    static const QImage img = DibujaBitmap(false);
    return img;
}

void DibujaMarcoTitulo(QPainter& canvas, double x, double y, double w, double h, const QString& texto,
                       bool activo) {
    const QFont fuente = FuenteTitulo();
    const QFontMetricsF fm(fuente);
    const double tw = fm.horizontalAdvance(texto);
    const GeometriaMarco g = CalculaMarcoTitulo(x, y, w, h, tw, activo);
    canvas.save();
    canvas.setRenderHint(QPainter::SmoothPixmapTransform, false);
    for (const auto& pieza : g.piezas) Pieza(canvas, pieza.gris ? Picanvasg() : Picanvas(), pieza);
    canvas.setFont(fuente);
    canvas.setPen(g.colorTexto);
    canvas.drawText(QPointF(g.texto.x(), g.texto.y() + fm.ascent() + 2), texto);
    canvas.restore();
}

void AnotaCaja(QWidget* lienzo, const QString& titulo) {
    if (!lienzo) return;
    lienzo->setProperty("TitulosCajas", TitulosCajas(lienzo) << titulo);
}

QStringList TitulosCajas(const QWidget* lienzo) {
    return lienzo ? lienzo->property("TitulosCajas").toStringList() : QStringList();
}

QImage LienzoNitido(int ancho, int alto, QImage::Format formato) {
    const qreal r = qApp ? qApp->devicePixelRatio() : 1.0;
    QImage img(QSize(std::max(1, ancho), std::max(1, alto)) * r, formato);
    img.setDevicePixelRatio(r);
    img.fill(Qt::transparent);
    return img;
}

void PintaFondoRayado(QPainter& p, int ancho, int alto, int altoRayas) {
    p.fillRect(QRect(QPoint(1, 1), QPoint(ancho, alto)), Qt::white);
    p.setPen(QColor(229, 229, 229));
    for (int y = 0; y <= altoRayas; y += 2) p.drawLine(1, y, ancho + 1, y);
}

QImage ImagenBarraTitulo(int ancho, int alto) {
    QImage img = LienzoNitido(ancho, alto);
    QPainter p(&img);
    QLinearGradient g(0, 0, 0, alto);
    g.setColorAt(0, QColor(236, 238, 248));
    g.setColorAt(1, QColor(196, 202, 228));
    p.fillRect(img.rect(), g);
    p.setPen(QColor(150, 158, 190));
    p.drawLine(0, alto - 1, ancho, alto - 1);
    return img;
}

QImage ImagenExtremoBarra(int alto, bool derecho) {
    constexpr int ancho = 6;
    QImage img = LienzoNitido(ancho, alto);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    QLinearGradient g(0, 0, 0, alto);
    g.setColorAt(0, QColor(150, 158, 196));
    g.setColorAt(1, QColor(96, 104, 150));
    p.fillRect(QRectF(0, 0, ancho, alto), g);
    // A light line on the side facing the title, as if the cap were raised.
    p.setPen(QPen(QColor(226, 230, 246), 1));
    const double x = derecho ? 0.5 : ancho - 0.5;
    p.drawLine(QPointF(x, 1), QPointF(x, alto - 1));
    p.setPen(QPen(QColor(64, 64, 128), 1));
    const double borde = derecho ? ancho - 0.5 : 0.5;
    p.drawLine(QPointF(borde, 0), QPointF(borde, alto));
    p.drawLine(QPointF(0, alto - 0.5), QPointF(ancho, alto - 0.5));
    return img;
}

void DibujaContornoGrupo(QPainter& p, const QRect& forma) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(QColor(214, 218, 232), 1));
    p.setBrush(QColor(248, 249, 253));
    p.drawRoundedRect(QRectF(forma).adjusted(-8.5, -6.5, 8.5, 6.5), 4, 4);
    p.restore();
}

QImage ImagenBoton(int ancho, int alto, bool destacado) {
    QImage img = LienzoNitido(ancho, alto);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    QLinearGradient g(0, 0, 0, alto);
    g.setColorAt(0, destacado ? QColor(250, 250, 255) : QColor(252, 252, 252));
    g.setColorAt(1, destacado ? QColor(196, 204, 232) : QColor(214, 214, 218));
    p.setBrush(g);
    p.setPen(QPen(QColor(130, 138, 170), 1));
    p.drawRoundedRect(QRectF(0.5, 0.5, ancho - 2, alto - 2), 6, 6);
    p.setPen(QColor(200, 200, 204));
    p.drawLine(QPointF(6, alto - 0.5), QPointF(ancho - 6, alto - 0.5));
    return img;
}

// --- Title-bar drag ------------------------------------------------------------------

ArrastreTitulo::ArrastreTitulo(QWidget* ventana) : QObject(ventana), ventana_(ventana) {}

void ArrastreTitulo::vigila(QWidget* w) { w->installEventFilter(this); }

bool ArrastreTitulo::eventFilter(QObject* obj, QEvent* ev) {
    switch (ev->type()) {
        case QEvent::MouseButtonPress: {
            auto* m = static_cast<QMouseEvent*>(ev);
            arrastrando_ = true;
            arrastre_ = m->globalPosition().toPoint() - ventana_->frameGeometry().topLeft();
            return true;
        }
        case QEvent::MouseMove:
            if (arrastrando_) {
                auto* m = static_cast<QMouseEvent*>(ev);
                ventana_->move(m->globalPosition().toPoint() - arrastre_);
                return true;
            }
            break;
        case QEvent::MouseButtonRelease:
            arrastrando_ = false;
            return true;
        default:
            break;
    }
    return QObject::eventFilter(obj, ev);
}

// --- Drawn push button ---------------------------------------------------------------

BotonDibujado::BotonDibujado(QWidget* dialogo, const QImage& imagen, const QString& texto)
    : QObject(dialogo), imagen_(new QLabel(dialogo)), etiqueta_(new QLabel(texto, dialogo)) {
    imagen_->setPixmap(QPixmap::fromImage(imagen));
    const QSize tam = imagen.deviceIndependentSize().toSize();
    imagen_->resize(tam);
    etiqueta_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QFont f("Arial");
    f.setPixelSize(13);
    f.setBold(true);
    etiqueta_->setFont(f);
    etiqueta_->setStyleSheet("color: rgb(40, 40, 90); background: transparent;");
    etiqueta_->resize(tam.width(), std::max(1, tam.height() - 6));
    etiqueta_->setCursor(Qt::PointingHandCursor);
    etiqueta_->installEventFilter(this);
    etiqueta_->raise();
}

void BotonDibujado::coloca(int x, int y) {
    reposo_ = QPoint(x, y);
    etiqueta_->resize(imagen_->width(), etiqueta_->height());
    pulsado(false);
}

void BotonDibujado::pulsado(bool abajo) {
    const int d = abajo ? 1 : 0;
    imagen_->move(reposo_.x() + d, reposo_.y() + d);
    etiqueta_->move(reposo_.x() + d, reposo_.y() + 6 + d);
}

bool BotonDibujado::eventFilter(QObject* obj, QEvent* ev) {
    if (obj == etiqueta_) {
        if (ev->type() == QEvent::MouseButtonPress) {
            pulsado(true);
            return true;
        }
        if (ev->type() == QEvent::MouseButtonRelease) {
            auto* m = static_cast<QMouseEvent*>(ev);
            // Where the release happened, in the caption's rest place.
            const bool dentro = etiqueta_->rect().contains(m->position().toPoint());
            pulsado(false);
            if (dentro && m->button() == Qt::LeftButton) emit clicked();
            return true;
        }
    }
    return QObject::eventFilter(obj, ev);
}

// --- Close mark ----------------------------------------------------------------------

MarcaCerrar::MarcaCerrar(QWidget* dialogo, const QString& ayuda)
    : QObject(dialogo), etiqueta_(new QLabel(QString::fromUtf8("\u00d7"), dialogo)) {
    QFont f("Arial");
    f.setPixelSize(20);
    f.setBold(true);
    etiqueta_->setFont(f);
    etiqueta_->setToolTip(ayuda);
    etiqueta_->setAlignment(Qt::AlignCenter);
    etiqueta_->resize(20, 22);
    etiqueta_->setCursor(Qt::PointingHandCursor);
    colorea(ColorMarco());
    etiqueta_->installEventFilter(this);
}

void MarcaCerrar::colorea(const QColor& c) {
    etiqueta_->setStyleSheet(QStringLiteral("color: rgb(%1, %2, %3); background: transparent;")
                                 .arg(c.red())
                                 .arg(c.green())
                                 .arg(c.blue()));
}

bool MarcaCerrar::eventFilter(QObject* obj, QEvent* ev) {
    if (obj == etiqueta_) {
        if (ev->type() == QEvent::MouseButtonPress) {
            colorea(Qt::white);
            etiqueta_->move(etiqueta_->pos() + QPoint(1, 1));
            return true;
        }
        if (ev->type() == QEvent::MouseButtonRelease) {
            auto* m = static_cast<QMouseEvent*>(ev);
            colorea(ColorMarco());
            etiqueta_->move(etiqueta_->pos() - QPoint(1, 1));
            const bool dentro = etiqueta_->rect().contains(m->position().toPoint());
            if (dentro && m->button() == Qt::LeftButton) emit clicked();
            return true;
        }
    }
    return QObject::eventFilter(obj, ev);
}

}  // namespace wizard
