// Looks for captions and pictures that hide the ruled background of the page they stand
// on: a label, option or check box (and the colour strip) must let the rules show beside
// what it draws. Its rightmost column carries no ink of its own, so there, in a picture of
// the window, every other row must still be a rule.
#pragma once

#include <QAbstractButton>
#include <QImage>
#include <QLabel>
#include <QWidget>

#include <string>
#include <vector>

namespace see_through {

inline const QColor kRaya(229, 229, 229);

// One line per widget under `pagina` that covers the rules: "<object name>: <rule rows>
// of <rows>". `foto` is a grab of `ventana`.
inline std::vector<std::string> TapanRayas(const QImage& foto, const QWidget& ventana, const QWidget& pagina) {
    std::vector<std::string> malos;
    const qreal r = foto.devicePixelRatio();
    for (const QWidget* w : pagina.findChildren<QWidget*>()) {
        const bool mirar = qobject_cast<const QLabel*>(w) || qobject_cast<const QAbstractButton*>(w) ||
                           w->objectName() == QLatin1String("Picture2");
        if (!mirar || !w->isVisibleTo(&ventana) || w->width() < 2 || w->height() < 4) continue;
        const QPoint o = w->mapTo(&ventana, QPoint(w->width() - 1, 0));
        const int x = static_cast<int>(o.x() * r);
        int rayas = 0, filas = 0;
        for (int y = static_cast<int>(o.y() * r); y < static_cast<int>((o.y() + w->height()) * r); ++y, ++filas)
            if (foto.pixelColor(x, y) == kRaya) ++rayas;
        if (rayas * 5 < filas * 2)
            malos.push_back(w->objectName().toStdString() + ": " + std::to_string(rayas) + " of " +
                            std::to_string(filas));
    }
    return malos;
}

}  // namespace see_through
