#pragma once
// The program's own pictures for the toolbar buttons and the page canvas's edit pointer,
// painted in code so that they stay sharp at any device pixel ratio.

#include <QCursor>
#include <QPixmap>
#include <QRectF>
#include <QString>

class QPainter;

namespace app {

// Size of a toolbar button in window pixels.
inline constexpr int kAnchoBoton = 60;
inline constexpr int kAltoBoton = 53;

// Looks of a toolbar button.
enum AspectoBoton { Normal = 0, Encima = 1, Pulsado = 2, Desactivado = 3 };

// The picture of toolbar command k (0..11, the toolbar's order) inside area; a disabled
// picture is drawn in faded greys.
void PintaDibujoBoton(QPainter& p, int k, const QRectF& area, bool activo);

// One whole look of button k, 60 x 53: background, picture and caption.
void PintaBotonBarra(QPainter& p, int k, int aspecto, const QString& leyenda);

// The same look as a picture of 60 x 53 window pixels at the given device pixel ratio.
QPixmap ImagenBotonBarra(int k, int aspecto, const QString& leyenda, qreal dpr);

// The page canvas's pointer in edit mode: an arrow pointing at a problem's band, its hot
// spot at the arrow's tip.
QCursor PunteroEdicion(qreal dpr);
QPixmap ImagenPunteroEdicion(qreal dpr);

}  // namespace app
