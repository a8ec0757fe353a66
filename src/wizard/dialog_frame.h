// The drawn frame of the borderless dialogs (print dialog, properties dialog, wizard):
// rounded caption boxes with a tab carrying the group's title, the title bar that drags
// the window with any mouse button, the drawn push buttons (a picture with a caption
// label on it that sinks one pixel while pressed) and the close mark.
//
// Use: at load a dialog paints its background and calls DibujaMarcoTitulo for each
// group onto its persistent drawing (a QImage shown behind the controls); it installs a
// ArrastreTitulo on its title picture and title label, and makes one BotonDibujado per
// button and one MarcaCerrar for the "×", connecting their clicked() to its commands.
#pragma once

#include <QColor>
#include <QImage>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <vector>

class QLabel;
class QPainter;
class QWidget;

namespace wizard {

// One piece of a caption box: a rectangle of the frame bitmap drawn at a place of the
// canvas (stretched when the sizes differ).
struct PiezaMarco {
    QRect fuente;
    QRectF destino;
    bool gris = false;  // taken from the inactive bitmap (only the tab, when not active)
};

struct GeometriaMarco {
    std::vector<PiezaMarco> piezas;
    QPointF texto;      // top-left of the title text
    QColor colorTexto;
};

// Where every piece of a caption box goes: y and h are rounded down to even, x and w are
// used as they are; anchoTexto is the width of the title in Arial 10 bold. Pieces whose
// stretched width is not positive are listed but not drawn.
GeometriaMarco CalculaMarcoTitulo(double x, double y, double w, double h, double anchoTexto, bool activo);

// The frame bitmaps (66 x 55 pixels): the active look and the inactive one.
const QImage& Picanvas();
const QImage& Picanvasg();

// Draws a caption box of the given outer size with its title on the canvas.
void DibujaMarcoTitulo(QPainter& canvas, double x, double y, double w, double h, const QString& texto,
                       bool activo);

// The caption boxes are pixels only: a window notes each title on the widget that shows
// the drawing, and TitulosCajas reads them back in drawing order.
void AnotaCaja(QWidget* lienzo, const QString& titulo);
QStringList TitulosCajas(const QWidget* lienzo);

// The fore colour of the close mark and of the active caption-box titles.
inline QColor ColorMarco() { return QColor(64, 64, 128); }

// Background of the dialogs: white from (1, 1) to (ancho, alto), and light grey
// horizontal lines from x = 1 to ancho + 1 on every even row up to altoRayas.
void PintaFondoRayado(QPainter& p, int ancho, int alto, int altoRayas);

// A transparent picture of ancho x alto window pixels made at the screen's device pixel
// ratio, so that what the program draws on it stays sharp on high-density screens.
QImage LienzoNitido(int ancho, int alto, QImage::Format formato = QImage::Format_ARGB32_Premultiplied);

// Artwork of the title bar (ancho x alto) and of a drawn push button.
QImage ImagenBarraTitulo(int ancho, int alto);
QImage ImagenBoton(int ancho, int alto, bool destacado = false);

// The two end pictures of a title bar alto pixels high (6 wide), left and right.
QImage ImagenExtremoBarra(int alto, bool derecho);

// A group outline: a light panel just around the group's controls, inside its caption box.
void DibujaContornoGrupo(QPainter& p, const QRect& forma);

// Drags the window of the watched widgets while any mouse button is held on them.
class ArrastreTitulo : public QObject {
    Q_OBJECT
public:
    explicit ArrastreTitulo(QWidget* ventana);
    void vigila(QWidget* w);
    bool arrastrando() const { return arrastrando_; }

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override;

private:
    QWidget* ventana_;
    bool arrastrando_ = false;
    QPoint arrastre_;  // cursor minus the window's top-left at the start of the drag
};

// A drawn push button: picture and caption label, both children of the dialog. While
// pressed the picture sits at (x + 1, y + 1) and the caption at (x + 1, y + 7); at rest
// at (x, y) and (x, y + 6). clicked() only when released over the caption.
class BotonDibujado : public QObject {
    Q_OBJECT
public:
    BotonDibujado(QWidget* dialogo, const QImage& imagen, const QString& texto);
    // Rest position of the picture; the caption is as wide as the picture.
    void coloca(int x, int y);
    QLabel* imagen() const { return imagen_; }
    QLabel* etiqueta() const { return etiqueta_; }
    QPoint reposo() const { return reposo_; }

signals:
    void clicked();

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override;

private:
    void pulsado(bool abajo);
    QLabel* imagen_;
    QLabel* etiqueta_;
    QPoint reposo_;
};

// The "×" of the title bar: white and one pixel right and down while pressed.
class MarcaCerrar : public QObject {
    Q_OBJECT
public:
    MarcaCerrar(QWidget* dialogo, const QString& ayuda);
    QLabel* etiqueta() const { return etiqueta_; }

signals:
    void clicked();

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override;

private:
    void colorea(const QColor& c);
    QLabel* etiqueta_;
};

}  // namespace wizard
