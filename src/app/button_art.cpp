#include "app/button_art.h"

#include <QBitmap>
#include <QFont>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPen>
#include <QPolygonF>
#include <QRadialGradient>

#include <cmath>
#include <functional>

namespace app {

namespace {

const QColor kFondoBarra(244, 244, 236);

// Every colour of a picture passes through here: as it is, faded to grey for the disabled
// look, or as the soft shadow under the picture.
class Tinta {
public:
    enum Modo { Color, Gris, Sombra };
    explicit Tinta(Modo m) : modo_(m) {}
    QColor operator()(const QColor& c) const {
        if (modo_ == Color) return c;
        if (modo_ == Sombra) return QColor(40, 40, 60, c.alpha() * 50 / 255);
        const int g = qGray(c.rgb());
        const int v = g + (232 - g) * 55 / 100;
        return QColor(v, v, v, c.alpha());
    }
    QBrush grad(double y0, double y1, const QColor& a, const QColor& b) const {
        QLinearGradient g(0, y0, 0, y1);
        g.setColorAt(0, (*this)(a));
        g.setColorAt(1, (*this)(b));
        return QBrush(g);
    }
    QPen trazo(double ancho = 1.1) const {
        QPen p((*this)(QColor(52, 56, 82)), ancho);
        p.setJoinStyle(Qt::RoundJoin);
        p.setCapStyle(Qt::RoundCap);
        return p;
    }

private:
    Modo modo_;
};

// Pictures are drawn in a 32 x 32 box.
using Dibujo = void (*)(QPainter&, const Tinta&);

void Forma(QPainter& p, const Tinta& t, const QPainterPath& f, const QBrush& relleno, double ancho = 1.1) {
    p.setPen(t.trazo(ancho));
    p.setBrush(relleno);
    p.drawPath(f);
}

// A path stroked into an outlined band (arrows, handles, rings).
QPainterPath Banda(const QPainterPath& eje, double ancho, Qt::PenCapStyle remate = Qt::FlatCap) {
    QPainterPathStroker s;
    s.setWidth(ancho);
    s.setCapStyle(remate);
    s.setJoinStyle(Qt::RoundJoin);
    return s.createStroke(eje).simplified();
}

QPainterPath Punta(QPointF punta, double angulo, double largo, double ancho) {
    const double c = std::cos(angulo), s = std::sin(angulo);
    const QPointF atras(punta.x() - c * largo, punta.y() - s * largo);
    const QPointF normal(-s * ancho / 2, c * ancho / 2);
    QPainterPath f;
    f.addPolygon(QPolygonF({punta, atras + normal, atras - normal, punta}));
    return f;
}

void Renglones(QPainter& p, const Tinta& t, double x0, double x1, double y0, int n, double paso = 3.0) {
    p.setPen(QPen(t(QColor(150, 165, 200)), 1.0, Qt::SolidLine, Qt::FlatCap));
    for (int i = 0; i < n; ++i) {
        const double fin = (i == n - 1) ? x0 + (x1 - x0) * 0.6 : x1;
        p.drawLine(QPointF(x0, y0 + i * paso), QPointF(fin, y0 + i * paso));
    }
}

// A sheet of paper with its top-right corner folded.
void Hoja(QPainter& p, const Tinta& t, const QRectF& r, const QColor& tono = QColor(255, 255, 255)) {
    const double d = 5;
    QPainterPath h;
    h.moveTo(r.left(), r.top());
    h.lineTo(r.right() - d, r.top());
    h.lineTo(r.right(), r.top() + d);
    h.lineTo(r.right(), r.bottom());
    h.lineTo(r.left(), r.bottom());
    h.closeSubpath();
    Forma(p, t, h, t.grad(r.top(), r.bottom(), tono, QColor(226, 230, 240)));
    QPainterPath doblez;
    doblez.moveTo(r.right() - d, r.top());
    doblez.lineTo(r.right() - d, r.top() + d);
    doblez.lineTo(r.right(), r.top() + d);
    doblez.closeSubpath();
    Forma(p, t, doblez, QBrush(t(QColor(200, 206, 224))), 0.9);
}

void Abrir(QPainter& p, const Tinta& t) {
    QPainterPath trasera;
    trasera.moveTo(3, 27);
    trasera.lineTo(3, 7);
    trasera.quadTo(3, 5.5, 4.5, 5.5);
    trasera.lineTo(10.5, 5.5);
    trasera.lineTo(13, 8);
    trasera.lineTo(25.5, 8);
    trasera.quadTo(27, 8, 27, 9.5);
    trasera.lineTo(27, 27);
    trasera.closeSubpath();
    Forma(p, t, trasera, t.grad(5, 27, QColor(236, 184, 64), QColor(196, 138, 28)));
    p.save();
    p.translate(15, 15);
    p.rotate(-8);
    Hoja(p, t, QRectF(-8.5, -6, 16, 16));
    p.restore();
    QPainterPath delantera;
    delantera.moveTo(3, 27);
    delantera.lineTo(7, 14);
    delantera.lineTo(30.5, 14);
    delantera.lineTo(27, 27);
    delantera.closeSubpath();
    Forma(p, t, delantera, t.grad(14, 27, QColor(255, 228, 128), QColor(240, 186, 60)));
}

void Estrella(QPainter& p, const Tinta& t, QPointF c, double r) {
    QPolygonF e;
    for (int i = 0; i < 10; ++i) {
        const double a = -M_PI / 2 + i * M_PI / 5;
        const double ri = (i % 2) ? r * 0.45 : r;
        e << QPointF(c.x() + ri * std::cos(a), c.y() + ri * std::sin(a));
    }
    QPainterPath f;
    f.addPolygon(e);
    f.closeSubpath();
    p.setPen(QPen(t(QColor(160, 100, 0)), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(t.grad(c.y() - r, c.y() + r, QColor(255, 240, 120), QColor(244, 166, 18)));
    p.drawPath(f);
}

void Destello(QPainter& p, const Tinta& t, QPointF c, double r) {
    p.setPen(QPen(t(QColor(230, 150, 10)), 1.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(c.x() - r, c.y()), QPointF(c.x() + r, c.y()));
    p.drawLine(QPointF(c.x(), c.y() - r), QPointF(c.x(), c.y() + r));
}

void Nueva(QPainter& p, const Tinta& t) {
    Hoja(p, t, QRectF(4, 4, 19, 25));
    Renglones(p, t, 7.5, 19.5, 14, 5);
    Estrella(p, t, QPointF(23.5, 9.5), 8);
    Destello(p, t, QPointF(29, 20), 2);
    Destello(p, t, QPointF(15.5, 2.5), 1.6);
}

void Guardar(QPainter& p, const Tinta& t) {
    QPainterPath cuerpo;
    cuerpo.moveTo(4, 5.5);
    cuerpo.quadTo(4, 4, 5.5, 4);
    cuerpo.lineTo(24.5, 4);
    cuerpo.lineTo(28, 7.5);
    cuerpo.lineTo(28, 26.5);
    cuerpo.quadTo(28, 28, 26.5, 28);
    cuerpo.lineTo(5.5, 28);
    cuerpo.quadTo(4, 28, 4, 26.5);
    cuerpo.closeSubpath();
    Forma(p, t, cuerpo, t.grad(4, 28, QColor(86, 130, 210), QColor(34, 68, 150)));
    QPainterPath chapa;
    chapa.addRect(QRectF(9.5, 4, 13, 8.5));
    Forma(p, t, chapa, t.grad(4, 12, QColor(240, 242, 246), QColor(168, 174, 188)), 0.9);
    p.setPen(Qt::NoPen);
    p.setBrush(t(QColor(40, 60, 120)));
    p.drawRect(QRectF(17.5, 5.5, 3, 5.5));
    QPainterPath etiqueta;
    etiqueta.addRoundedRect(QRectF(7.5, 15.5, 17, 12.5), 1, 1);
    Forma(p, t, etiqueta, t.grad(15, 28, QColor(255, 255, 255), QColor(228, 232, 240)), 0.9);
    p.setPen(QPen(t(QColor(210, 60, 60)), 1.2));
    p.drawLine(QPointF(8.5, 17.8), QPointF(23.5, 17.8));
    Renglones(p, t, 10, 22, 21, 2, 3);
}

void FlechasCirculares(QPainter& p, const Tinta& t, QPointF c, double r) {
    const QRectF caja(c.x() - r, c.y() - r, 2 * r, 2 * r);
    const QColor verde(64, 172, 72), verdeOscuro(28, 118, 40);
    for (int i = 0; i < 2; ++i) {
        const double desde = 15 + 180 * i;  // degrees, counter-clockwise from 3 o'clock
        const double arco = 115;
        QPainterPath eje;
        eje.arcMoveTo(caja, desde);
        eje.arcTo(caja, desde, arco);
        QPainterPath banda = Banda(eje, 2.9);
        // The head at the arc's end, pointing along the arc.
        const double fin = (desde + arco) * M_PI / 180;
        const QPointF extremo(c.x() + r * std::cos(fin), c.y() - r * std::sin(fin));
        // Direction of travel at the end (counter-clockwise, screen y grows down).
        const double tangente = std::atan2(-std::cos(fin), -std::sin(fin));
        banda = banda.united(Punta(extremo + QPointF(std::cos(tangente), std::sin(tangente)) * 4.2, tangente, 6.0, 7.8));
        Forma(p, t, banda.simplified(), t.grad(c.y() - r, c.y() + r, verde, verdeOscuro), 1.0);
    }
}

void Regenerar(QPainter& p, const Tinta& t) {
    Hoja(p, t, QRectF(3, 3, 18, 24));
    Renglones(p, t, 6, 15, 10, 4);
    FlechasCirculares(p, t, QPointF(21, 20), 7.5);
}

void Deshacer(QPainter& p, const Tinta& t) {
    QPainterPath eje;
    eje.moveTo(26, 27);
    eje.cubicTo(30, 15, 22, 9.5, 12, 10.5);
    QPainterPath f = Banda(eje, 5.0).united(Punta(QPointF(3, 11), M_PI + 0.1, 10, 13));
    Forma(p, t, f.simplified(), t.grad(4, 28, QColor(104, 164, 240), QColor(28, 84, 186)));
}

void Rehacer(QPainter& p, const Tinta& t) {
    p.save();
    p.translate(32, 0);
    p.scale(-1, 1);
    Deshacer(p, t);
    p.restore();
}

void Cortar(QPainter& p, const Tinta& t) {
    // Blades cross at the pivot; each runs from a ring at the bottom to a tip at the top.
    const QPointF eje(16, 15);
    for (int lado = -1; lado <= 1; lado += 2) {
        QPainterPath hoja;
        hoja.moveTo(16 - lado * 6.2, 21.5);
        hoja.lineTo(16 + lado * 7.5, 1.5);
        hoja.quadTo(16 + lado * 8.8, 4.5, 16 + lado * 3.2, 16);
        hoja.lineTo(16 - lado * 4.0, 22.5);
        hoja.closeSubpath();
        Forma(p, t, hoja, t.grad(1, 22, QColor(248, 249, 252), QColor(150, 156, 172)), 1.0);
    }
    for (int lado = -1; lado <= 1; lado += 2) {
        QPainterPath aro;
        aro.addEllipse(QPointF(16 - lado * 7.2, 25.5), 4.6, 4.0);
        QPainterPath anillo = Banda(aro, 2.8);
        Forma(p, t, anillo, t.grad(21, 30, QColor(236, 72, 64), QColor(170, 24, 24)), 0.9);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(t(QColor(52, 56, 82)));
    p.drawEllipse(eje, 1.5, 1.5);
}

void Copiar(QPainter& p, const Tinta& t) {
    Hoja(p, t, QRectF(3, 2.5, 16, 21));
    Renglones(p, t, 6, 13, 9, 4);
    Hoja(p, t, QRectF(12, 9, 17, 21.5), QColor(246, 250, 255));
    Renglones(p, t, 15, 25.5, 16, 4);
}

void Pegar(QPainter& p, const Tinta& t) {
    QPainterPath tabla;
    tabla.addRoundedRect(QRectF(4, 5, 22, 25), 2.5, 2.5);
    Forma(p, t, tabla, t.grad(5, 30, QColor(212, 160, 98), QColor(150, 98, 46)));
    Hoja(p, t, QRectF(7.5, 9.5, 15, 17.5));
    Renglones(p, t, 10, 19, 15, 4);
    QPainterPath pinza;
    pinza.addRoundedRect(QRectF(9.5, 2.5, 11, 5.5), 1.5, 1.5);
    Forma(p, t, pinza, t.grad(2.5, 8, QColor(246, 247, 250), QColor(160, 166, 180)), 0.9);
    p.setPen(Qt::NoPen);
    p.setBrush(t(QColor(52, 56, 82)));
    p.drawEllipse(QPointF(15, 4.2), 1.2, 1.0);
    // A sheet arriving on the board.
    Hoja(p, t, QRectF(18, 15, 11, 14), QColor(246, 250, 255));
    Renglones(p, t, 20, 25, 20, 3, 2.6);
}

void Imprimir(QPainter& p, const Tinta& t) {
    Hoja(p, t, QRectF(9, 2, 14, 12));
    QPainterPath cuerpo;
    cuerpo.addRoundedRect(QRectF(2.5, 11, 27, 12.5), 2.5, 2.5);
    Forma(p, t, cuerpo, t.grad(11, 23.5, QColor(236, 238, 244), QColor(142, 148, 162)));
    p.setPen(Qt::NoPen);
    p.setBrush(t(QColor(60, 64, 88)));
    p.drawRoundedRect(QRectF(7, 18.5, 18, 2.4), 1, 1);
    p.setBrush(t(QColor(60, 200, 80)));
    p.drawEllipse(QPointF(25.5, 14.5), 1.3, 1.3);
    QPainterPath salida;
    salida.addRect(QRectF(8.5, 20, 15, 9.5));
    Forma(p, t, salida, t.grad(20, 30, QColor(255, 255, 255), QColor(232, 236, 244)), 0.9);
    Renglones(p, t, 11, 21, 23.5, 2, 3);
}

void Zoom(QPainter& p, const Tinta& t) {
    QPainterPath mango;
    mango.moveTo(19.5, 19.5);
    mango.lineTo(27.5, 27.5);
    Forma(p, t, Banda(mango, 5.2, Qt::RoundCap), t.grad(19, 29, QColor(120, 84, 56), QColor(60, 36, 20)));
    QRadialGradient vidrio(QPointF(10, 9), 12);
    vidrio.setColorAt(0, t(QColor(255, 255, 255)));
    vidrio.setColorAt(0.35, t(QColor(214, 236, 255)));
    vidrio.setColorAt(1, t(QColor(140, 190, 240)));
    QPainterPath lente;
    lente.addEllipse(QPointF(13, 13), 8.5, 8.5);
    p.setPen(Qt::NoPen);
    p.setBrush(vidrio);
    p.drawPath(lente);
    QPainterPath aro;
    aro.addEllipse(QPointF(13, 13), 9.3, 9.3);
    Forma(p, t, Banda(aro, 2.6), t.grad(3, 23, QColor(200, 204, 216), QColor(92, 98, 116)), 0.9);
    p.setPen(QPen(t(QColor(255, 255, 255, 220)), 1.4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(7, 7, 12, 12), 100 * 16, 70 * 16);
}

void Ayuda(QPainter& p, const Tinta& t) {
    QRadialGradient g(QPointF(12, 10), 17);
    g.setColorAt(0, t(QColor(132, 188, 255)));
    g.setColorAt(1, t(QColor(24, 82, 190)));
    QPainterPath c;
    c.addEllipse(QPointF(16, 16), 13, 13);
    Forma(p, t, c, QBrush(g));
    QFont f("DejaVu Sans");
    f.setBold(true);
    f.setPixelSize(21);
    QPainterPath signo;
    signo.addText(0, 0, f, QStringLiteral("?"));
    const QRectF b = signo.boundingRect();
    signo.translate(16 - b.center().x(), 16 - b.center().y());
    p.setPen(Qt::NoPen);
    p.setBrush(t(QColor(255, 255, 255)));
    p.drawPath(signo);
}

constexpr Dibujo kDibujos[12] = {Abrir, Nueva, Guardar, Regenerar, Deshacer, Rehacer,
                                 Cortar, Copiar, Pegar, Imprimir, Zoom, Ayuda};

}  // namespace

void PintaDibujoBoton(QPainter& p, int k, const QRectF& area, bool activo) {
    if (k < 0 || k >= 12) return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.translate(area.topLeft());
    p.scale(area.width() / 32.0, area.height() / 32.0);
    // The shadow first, one unit down and right; then the picture.
    p.save();
    p.translate(0.9, 1.1);
    kDibujos[k](p, Tinta(Tinta::Sombra));
    p.restore();
    kDibujos[k](p, Tinta(activo ? Tinta::Color : Tinta::Gris));
    p.restore();
}

void PintaBotonBarra(QPainter& p, int k, int aspecto, const QString& leyenda) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.fillRect(QRectF(0, 0, kAnchoBoton, kAltoBoton), kFondoBarra);
    const bool pulsado = aspecto == Pulsado;
    if (aspecto == Encima || pulsado) {
        QLinearGradient g(0, 0, 0, kAltoBoton);
        g.setColorAt(0, pulsado ? QColor(196, 210, 236) : QColor(252, 253, 255));
        g.setColorAt(1, pulsado ? QColor(226, 234, 248) : QColor(214, 228, 248));
        p.setBrush(g);
        p.setPen(QPen(pulsado ? QColor(86, 110, 166) : QColor(122, 150, 204), 1));
        p.drawRoundedRect(QRectF(1.5, 1.5, kAnchoBoton - 3, kAltoBoton - 3), 5, 5);
    }
    const double d = pulsado ? 1 : 0;
    PintaDibujoBoton(p, k, QRectF(14 + d, 3 + d, 32, 32), aspecto != Desactivado);
    QFont fuente("DejaVu Sans");
    fuente.setPixelSize(10);
    p.setFont(fuente);
    p.setPen(aspecto == Desactivado ? QColor(160, 160, 156) : QColor(30, 30, 40));
    p.drawText(QRectF(d, 36 + d, kAnchoBoton, 14), Qt::AlignHCenter | Qt::AlignVCenter, leyenda);
    p.restore();
}

QPixmap ImagenBotonBarra(int k, int aspecto, const QString& leyenda, qreal dpr) {
    QPixmap px(QSize(kAnchoBoton, kAltoBoton) * dpr);
    px.setDevicePixelRatio(dpr);
    px.fill(kFondoBarra);
    QPainter p(&px);
    PintaBotonBarra(p, k, aspecto, leyenda);
    return px;
}

QPixmap ImagenPunteroEdicion(qreal dpr) {
    // An arrow leaning right, white with a dark outline, and beside it a small highlighted
    // band: the problem the click will select.
    QPixmap px(QSize(32, 32) * dpr);
    px.setDevicePixelRatio(dpr);
    px.fill(Qt::transparent);
    QPainter p(&px);
    p.setRenderHint(QPainter::Antialiasing, true);
    QPainterPath banda;
    banda.addRoundedRect(QRectF(11.5, 15.5, 17, 9), 1.5, 1.5);
    p.setPen(QPen(QColor(20, 20, 60), 1));
    p.setBrush(QColor(120, 170, 255));
    p.drawPath(banda);
    p.setPen(QPen(Qt::white, 1.2));
    p.drawLine(QPointF(15, 18.5), QPointF(25.5, 18.5));
    p.drawLine(QPointF(15, 21.5), QPointF(22, 21.5));
    // The outline is one pixel wide on pixel centres, so that at a ratio of 1 its straight
    // edges fill whole pixels and the mitred tip stays inside the picture.
    QPainterPath flecha;
    flecha.moveTo(1.5, 1.5);
    flecha.lineTo(1.5, 17.5);
    flecha.lineTo(5.5, 13.7);
    flecha.lineTo(8.5, 20);
    flecha.lineTo(11.1, 18.8);
    flecha.lineTo(8.2, 12.5);
    flecha.lineTo(13.5, 12.5);
    flecha.closeSubpath();
    QPen contorno(Qt::black, 1);
    contorno.setJoinStyle(Qt::MiterJoin);
    p.setPen(contorno);
    p.setBrush(Qt::white);
    p.drawPath(flecha);
    return px;
}

QCursor PunteroEdicion(qreal dpr) { return QCursor(ImagenPunteroEdicion(dpr), 1, 1); }

}  // namespace app
