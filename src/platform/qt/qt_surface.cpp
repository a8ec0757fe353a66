#include "platform/qt/qt_surface.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPen>
#include <QPrinter>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "platform/files.h"

namespace platform::qt {

namespace {

// Largest font size a text may ask for; beyond it glyphs would only be huge bitmaps.
constexpr double kTamanoMaximo = 1638;

QColor AQColor(Color c) { return QColor(c & 255, (c >> 8) & 255, (c >> 16) & 255); }

constexpr double kTwipsPorMm = 1440.0 / 25.4;

}  // namespace

QSize PageSizeForZoom(double zoom) {
    if (!(zoom > 0)) zoom = 1;
    return QSize(static_cast<int>(std::lround(kPaginaAnchoPx * zoom)),
                 static_cast<int>(std::lround(kPaginaAltoPx * zoom)));
}

// ---------------------------------------------------------------------------------------
// QtSurface

QtSurface::QtSurface(double twipsPerPixel) : tpp_(twipsPerPixel) {
    tabla_ = &Fuentes::Global().Tabla(familia_, bold_, italic_);
}

void QtSurface::setFontName(const std::string& name) {
    fontName_ = name;
    familia_ = FamiliaDeNombre(name);
    tabla_ = &Fuentes::Global().Tabla(familia_, bold_, italic_);
}

void QtSurface::setFontSize(double points) {
    size_ = points > 0 ? std::min(points, kTamanoMaximo) : 0;  // also NaN becomes 0
}

void QtSurface::setFontBold(bool on) {
    bold_ = on;
    tabla_ = &Fuentes::Global().Tabla(familia_, bold_, italic_);
}

void QtSurface::setFontItalic(bool on) {
    italic_ = on;
    tabla_ = &Fuentes::Global().Tabla(familia_, bold_, italic_);
}

double QtSurface::textWidth(const std::string& text) const { return tabla_->AnchoEms(text) * em(); }

double QtSurface::textHeight(const std::string&) const { return (tabla_->ascenso + tabla_->descenso) * em(); }

double QtSurface::fontAscent() const { return tabla_->ascenso * em(); }

void QtSurface::print(const std::string& text) {
    if (text.empty()) return;
    if (QPainter* p = painter()) {
        Fuentes::Global().Dibuja(*p, *tabla_, text, px(x_), px(y_ + fontAscent()), px(em()), AQColor(fore_),
                                 underline_, strike_, &tramo_);
    }
    x_ += textWidth(text);
}

void QtSurface::flush() {
    if (tramo_.vacio()) return;
    if (QPainter* p = painter()) Fuentes::Global().Vacia(*p, tramo_);
    else tramo_ = TramoGlifos();
}

void QtSurface::pen(QPainter& p, Color c) const {
    QPen q(AQColor(c));
    q.setWidth(drawWidth_);
    // A thin line ends short of its end point, as the platform's own lines do; a thick
    // one gets round ends so that joined strokes leave no notches.
    q.setCapStyle(drawWidth_ > 1 ? Qt::RoundCap : Qt::FlatCap);
    q.setJoinStyle(Qt::RoundJoin);
    p.setPen(q);
    p.setBrush(Qt::NoBrush);
}

void QtSurface::line(double x1, double y1, double x2, double y2, Color c) {
    flush();
    if (QPainter* p = painter()) {
        pen(*p, c);
        p->drawLine(QPointF(px(x1), px(y1)), QPointF(px(x2), px(y2)));
    }
    x_ = x2;
    y_ = y2;
}

void QtSurface::box(double x1, double y1, double x2, double y2, Color c, bool filled) {
    flush();
    QPainter* p = painter();
    if (!p) return;
    QRectF r = QRectF(QPointF(px(x1), px(y1)), QPointF(px(x2), px(y2))).normalized();
    if (filled) {
        p->fillRect(r, AQColor(c));
    } else {
        pen(*p, c);
        p->drawRect(r);
    }
}

void QtSurface::circle(double cx, double cy, double r, Color c) {
    flush();
    QPainter* p = painter();
    if (!p) return;
    pen(*p, c);
    p->drawEllipse(QPointF(px(cx), px(cy)), px(std::fabs(r)), px(std::fabs(r)));
}

const QImage& QtSurface::picture(const std::string& path) {
    // Pictures are drawn again at every repaint, so they are kept; a file written anew
    // under the same name (the pictures of the next worksheet opened) is read again.
    const std::string nativo = NativePath(path);
    std::error_code ec;
    const auto cuando = std::filesystem::last_write_time(nativo, ec);
    const long long stamp = ec ? 0 : static_cast<long long>(cuando.time_since_epoch().count());
    const auto bytes = std::filesystem::file_size(nativo, ec);
    const long long size = ec ? -1 : static_cast<long long>(bytes);
    auto it = pictures_.find(path);
    if (it != pictures_.end() && it->second.stamp == stamp && it->second.size == size) return it->second.image;
    if (it == pictures_.end() && pictures_.size() >= 16) pictures_.clear();
    Picture& p = pictures_[path];
    p.stamp = stamp;
    p.size = size;
    p.image = size < 0 ? QImage() : QImage(QString::fromStdString(nativo));
    return p.image;
}

void QtSurface::paintPicture(const std::string& path, double x, double y, double w, double h) {
    if (w == 0 || h == 0 || !std::isfinite(w) || !std::isfinite(h)) return;
    const QImage& img = picture(path);
    if (img.isNull()) return;
    flush();
    QPainter* p = painter();
    if (!p) return;
    // A negative size reaches left (or up) from the point and shows the picture mirrored.
    const bool espejoH = w < 0, espejoV = h < 0;
    QRectF destino(px(espejoH ? x + w : x), px(espejoV ? y + h : y), px(std::fabs(w)), px(std::fabs(h)));
    p->save();
    p->setRenderHint(QPainter::SmoothPixmapTransform, true);
    if (espejoH || espejoV) {
        p->translate(destino.center());
        p->scale(espejoH ? -1 : 1, espejoV ? -1 : 1);
        p->translate(-destino.center());
    }
    p->drawImage(destino, img);
    p->restore();
}

// ---------------------------------------------------------------------------------------
// ScreenSurface

ScreenSurface::ScreenSurface(int widthPx, int heightPx, qreal ratio)
    : QtSurface(kTwipsPorPixelPantalla),
      size_(std::max(widthPx, 1), std::max(heightPx, 1)),
      image_(size_ * (ratio > 0 ? ratio : 1.0), QImage::Format_RGB32) {
    image_.setDevicePixelRatio(ratio > 0 ? ratio : 1.0);
    image_.fill(Qt::white);
}

ScreenSurface::~ScreenSurface() { end(); }

void ScreenSurface::end() {
    flush();
    if (painter_) {
        painter_->end();
        painter_.reset();
    }
}

void ScreenSurface::clear() {
    end();
    image_.fill(Qt::white);
}

const QImage& ScreenSurface::image() {
    end();
    return image_;
}

QPainter* ScreenSurface::painter() {
    if (!painter_) {
        painter_ = std::make_unique<QPainter>(&image_);
        painter_->setRenderHint(QPainter::TextAntialiasing, true);
        painter_->setRenderHint(QPainter::Antialiasing, false);
    }
    return painter_.get();
}

// ---------------------------------------------------------------------------------------
// PrinterSurface

PrinterSurface::PrinterSurface(QPrinter& printer)
    : QtSurface(1440.0 / (printer.resolution() > 0 ? printer.resolution() : 1200)), printer_(printer) {
    printer_.setPageSize(QPageSize(QPageSize::A4));
    printer_.setPageOrientation(QPageLayout::Portrait);
    printer_.setFullPage(true);
    const QRectF papel = printer_.paperRect(QPrinter::Millimeter);
    paperWidth_ = papel.width() * kTwipsPorMm;
    paperHeight_ = papel.height() * kTwipsPorMm;
}

PrinterSurface::~PrinterSurface() { finish(); }

void PrinterSurface::newPage() {
    flush();
    if (drawnOnPage_) {
        pendingNewPage_ = true;
        drawnOnPage_ = false;
    }
}

int PrinterSurface::finish() {
    if (!finished_) {
        flush();
        finished_ = true;
        if (painter_) painter_->end();
        painter_.reset();
    }
    return pages_;
}

QPainter* PrinterSurface::painter() {
    if (finished_) return nullptr;
    if (!painter_) {
        painter_ = std::make_unique<QPainter>();
        if (!painter_->begin(&printer_)) {
            // The printer or the file cannot be opened: draw nothing, send nothing.
            painter_.reset();
            finished_ = true;
            failed_ = true;
            return nullptr;
        }
        painter_->setRenderHint(QPainter::TextAntialiasing, true);
        pages_ = 1;
    } else if (pendingNewPage_) {
        printer_.newPage();
        ++pages_;
    }
    pendingNewPage_ = false;
    drawnOnPage_ = true;
    return painter_.get();
}

}  // namespace platform::qt
