// Looks for texts a user could not read whole: every visible label, check box, option
// button and line edit of a window must show its text inside its own box and inside the
// window. A text cut off by its box or by the window's edge is a fault of the layout.
#pragma once

#include <QAbstractButton>
#include <QDir>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include <string>
#include <vector>

namespace texts_fit {

// One line per text that does not fit: "<text>: <why>".
inline std::vector<std::string> TextosCortados(const QWidget& ventana) {
    std::vector<std::string> malos;
    const QRect dentro = ventana.rect();
    auto anota = [&](const QString& texto, const char* por) {
        malos.push_back(texto.toStdString() + ": " + por);
    };
    for (const QWidget* w : ventana.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&ventana) || w->width() <= 0) continue;
        QString texto;
        if (auto* l = qobject_cast<const QLabel*>(w)) {
            texto = l->text();
            if (texto.isEmpty() || l->textFormat() == Qt::RichText) continue;
            const QFontMetrics fm(l->font());
            const int margen = 2 * (l->margin() + l->frameWidth());
            if (l->wordWrap()) {
                if (l->heightForWidth(l->width()) > l->height()) anota(texto, "wrapped text taller than its box");
            } else {
                for (const QString& linea : texto.split('\n'))
                    if (fm.horizontalAdvance(linea) + margen > l->width()) anota(linea, "wider than its box");
                if (fm.height() * static_cast<int>(texto.count('\n') + 1) > l->height() + 2)
                    anota(texto, "taller than its box");
            }
        } else if (auto* b = qobject_cast<const QAbstractButton*>(w)) {
            texto = b->text();
            if (texto.isEmpty()) continue;
            if (b->sizeHint().width() > b->width()) anota(texto, "button text wider than its box");
        } else if (auto* e = qobject_cast<const QLineEdit*>(w)) {
            texto = e->text();
            if (texto.isEmpty()) continue;
            // Text boxes scroll; only a box too low for one line of its font cuts text.
            if (QFontMetrics(e->font()).height() > e->height()) anota(texto, "text box too low for its font");
        } else {
            continue;
        }
        const QRect caja(w->mapTo(&ventana, QPoint(0, 0)), w->size());
        if (!dentro.contains(caja)) anota(texto, "outside the window");
    }
    return malos;
}

// Saves a picture of the window where CHEMSHEETS_SHOTS points, for looking at it.
inline void GuardaFoto(QWidget& ventana, const QString& nombre) {
    const QString carpeta = qEnvironmentVariable("CHEMSHEETS_SHOTS");
    if (!carpeta.isEmpty()) ventana.grab().toImage().save(QDir(carpeta).filePath(nombre));
}

}  // namespace texts_fit
