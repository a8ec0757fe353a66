#pragma once
// What the files of the main window share: its own widgets (toolbar buttons, page buttons,
// the page picture) and their constants.

#include <QCursor>
#include <QGuiApplication>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "app/app_texts.h"
#include "app/button_art.h"
#include "app/form_main.h"
#include "engine/motor.h"
#include "platform/qt/qt_desktop.h"
#include "platform/qt/qt_fonts.h"
#include "platform/qt/qt_surface.h"

namespace app {

using platform::qt::FromQString;

inline const QColor kColorBarra(244, 244, 236);
inline const QColor kColorSombra(64, 64, 64);

// The toolbar buttons' tags, in the order of the toolbar.
inline constexpr std::array<const char*, 12> kTags = {"Abrir",  "Nueva",  "Guardar", "Regenerar", "Deshacer", "Rehacer",
                                                      "Cortar", "Copiar", "Pegar",   "Imprimir",  "Zoom",     "Ayuda"};
inline constexpr std::array<const char*, 12> kTooltips = {"Open a saved worksheet",
                                                   "Start the wizard to create a new worksheet",
                                                   "Save the current worksheet",
                                                   "Create a new worksheet/problem of the same type",
                                                   "Undo last action",
                                                   "Redo last action",
                                                   "Cut the selection to the clipboard",
                                                   "Copy the selection to the clipboard",
                                                   "Paste a problem from the clipboard",
                                                   "Print",
                                                   "Set the zoom ",
                                                   "Show help"};


// Toolbar button: four looks (button_art), made again when the screen's pixel ratio
// changes. Qt reports the cursor leaving it, but not when a menu or a message box was
// over the button meanwhile (the window was blocked, or the enter came after the popup
// closed); so, as long as it shows more than its normal look, a 20 ms timer also looks
// where the cursor really is.

class BotonBarra : public QWidget {
public:
    BotonBarra(FormMain* f, int k, QWidget* parent) : QWidget(parent), f_(f), k_(k) {
        setFixedSize(kAnchoBoton, kAltoBoton);
        setToolTip(kTooltips[static_cast<size_t>(k)]);
        Timer2_.setInterval(20);
        QObject::connect(&Timer2_, &QTimer::timeout, this, [this] { Timer2_Timer(); });
    }
    // 0 normal, 1 hover, 2 pressed, 3 disabled.
    int look = 0;
    int EstadoBoton = 0;

protected:
    void paintEvent(QPaintEvent*) override {
        const qreal dpr = devicePixelRatioF();
        if (dpr != dprLooks_) {
            const QString leyenda = platform::qt::ToQString(textos::barra::Leyendas[k_]());
            for (int l = 0; l < 4; ++l)
                looks_[static_cast<size_t>(l)] = ImagenBotonBarra(k_, l, leyenda, dpr);
            dprLooks_ = dpr;
        }
        QPainter p(this);
        const int l = isEnabled() ? look : Desactivado;
        p.drawPixmap(0, 0, looks_[static_cast<size_t>(l)]);
    }
    void enterEvent(QEnterEvent*) override {
        if (EstadoBoton == 0) {
            look = 1;
            EstadoBoton = 1;
        } else if (EstadoBoton == 2) {
            look = 2;
        }
        update();
        Timer2_.start();
    }
    void leaveEvent(QEvent*) override {
        look = 0;
        if (EstadoBoton != 2) EstadoBoton = 0;
        update();
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        if (EstadoBoton == 2) {
            look = rect().contains(e->position().toPoint()) ? 2 : 0;
            update();
        }
        Timer2_.start();
    }
    void mousePressEvent(QMouseEvent*) override {
        EstadoBoton = 2;
        look = 2;
        update();
        Timer2_.start();
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        const bool dentro = rect().contains(e->position().toPoint());
        EstadoBoton = dentro ? 1 : 0;
        look = dentro ? 1 : 0;
        update();
        Timer2_.start();
        if (dentro) f_->Orden([f = f_, k = k_] { f->PicToolB_Click(k); });
    }
    // The cursor outside: the normal look; the timer stops unless a press is still held
    // (dragged out, it shows the normal look until released).
    void Timer2_Timer() {
        if (rect().contains(mapFromGlobal(QCursor::pos()))) return;
        look = 0;
        if (EstadoBoton != 2 || QGuiApplication::mouseButtons() == Qt::NoButton) {
            EstadoBoton = 0;
            Timer2_.stop();
        }
        update();
    }

private:
    FormMain* f_;
    int k_;
    QTimer Timer2_{this};
    std::array<QPixmap, 4> looks_;
    qreal dprLooks_ = 0;
};

// Page buttons (previous, next): 19 x 20, a pressed look one pixel right and down.
class BotonPagina : public QWidget {
public:
    BotonPagina(bool siguiente, int x, int y, std::function<void()> clic, QWidget* parent)
        : QWidget(parent), siguiente_(siguiente), x_(x), y_(y), clic_(std::move(clic)) {
        setGeometry(x, y, 19, 20);
    }
    bool pulsado = false;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillRect(rect(), pulsado ? QColor(200, 200, 200) : QColor(236, 236, 236));
        p.setPen(QColor(120, 120, 120));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
        p.setBrush(isEnabled() ? QColor(40, 40, 40) : QColor(170, 170, 170));
        p.setPen(Qt::NoPen);
        QPolygonF t;
        if (siguiente_) t << QPointF(7, 5) << QPointF(13, 10) << QPointF(7, 15);
        else t << QPointF(12, 5) << QPointF(6, 10) << QPointF(12, 15);
        p.drawPolygon(t);
    }
    void mousePressEvent(QMouseEvent*) override {
        pulsado = true;
        move(x_ + 1, y_ + 1);
        update();
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        pulsado = false;
        move(x_, y_);
        update();
        if (rect().contains(e->position().toPoint()) && clic_) clic_();
    }

private:
    bool siguiente_;
    int x_, y_;
    std::function<void()> clic_;
};

// The page picture: shows the screen page, inverts the band of the selected problem,
// takes clicks and dropped files.
class LienzoPagina : public QWidget {
public:
    LienzoPagina(FormMain* f, QWidget* parent) : QWidget(parent), f_(f) {
        setAcceptDrops(true);
        setMouseTracking(true);
    }
    QImage Compuesta() const {
        QImage img;
        if (f_->pantalla_) img = f_->pantalla_->image().copy();
        if (img.isNull()) return img;
        img = img.convertToFormat(QImage::Format_RGB32);
        QPainter p(&img);
        PintaSeleccion(p);
        return img;
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        if (f_->pantalla_) p.drawImage(0, 0, f_->pantalla_->image());
        PintaSeleccion(p);
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        f_->Picture1_MouseMove(e->position().x() * 15, e->position().y() * 15);
    }
    void mousePressEvent(QMouseEvent* e) override {
        f_->Picture1_MouseDown(e->button(), e->position().x() * 15, e->position().y() * 15);
    }
    void dragEnterEvent(QDragEnterEvent* e) override {
        if (FormMain::AceptaArrastre(Nombres(e->mimeData()))) e->acceptProposedAction();
        else e->ignore();
    }
    void dragMoveEvent(QDragMoveEvent* e) override {
        if (FormMain::AceptaArrastre(Nombres(e->mimeData()))) e->acceptProposedAction();
        else e->ignore();
    }
    void dropEvent(QDropEvent* e) override {
        auto nombres = Nombres(e->mimeData());
        e->acceptProposedAction();
        // Opened after the drop has ended, so the file manager is not kept waiting.
        QTimer::singleShot(0, f_, [f = f_, nombres] { f->Orden([f, nombres] { f->Picture1_OLEDragDrop(nombres); }); });
    }

private:
    static std::vector<std::string> Nombres(const QMimeData* m) {
        std::vector<std::string> r;
        if (!m || !m->hasUrls()) return r;
        for (const QUrl& u : m->urls())
            if (u.isLocalFile()) r.push_back(platform::qt::RutaDeUrl(u));
        return r;
    }
    void PintaSeleccion(QPainter& p) const {
        const auto& m = engine::Motor();
        const long n = std::min<long>(m.NumMarcas, engine::MaxMarcas);
        p.save();
        p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        for (long k = 0; k < n; ++k) {
            const auto i = static_cast<size_t>(k);
            if (!m.MarcaSeleccionada[i]) continue;
            const double x0 = m.MargenIzq / 15.0, x1 = width() - m.MargenDer / 15.0;
            const double y0 = m.MarcaIniY[i] / 15.0, y1 = m.MarcaFinY[i] / 15.0;
            p.fillRect(QRectF(x0, y0, x1 - x0, y1 - y0), Qt::white);
        }
        p.restore();
    }
    FormMain* f_;
};

}  // namespace app
