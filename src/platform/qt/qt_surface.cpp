#include "platform/qt/qt_surface.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPen>
#include <QPrinter>
#include <QtGlobal>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <system_error>

#include "platform/qt/qt_desktop.h"


namespace platform::qt {

namespace {

// Largest font size a text may ask for; beyond it glyphs would only be huge bitmaps.
constexpr double kTamanoMaximo = 1638;

// Farthest from the page's corner, in device pixels, that anything is drawn: 2^22, some
// forty times the largest sheet (A4 at 9600 dpi is 112,000 pixels high; the screen page
// at the widest zoom a few thousand). Qt keeps glyph positions in 26.6 fixed point
// (2^25 pixels) and its PDF writer turns numbers into text through 32-bit integers, so a
// page that asks for more (a rectangle of 1e308 mm, a tab stop far out) would otherwise
// write garbage into the file. Twice the bound, the farthest apart two points can be,
// is still well within both. Nothing of a real page comes near it, so it is drawn as
// before.
constexpr double kLimitePx = 4194304;

double Acota(double px) { return std::clamp(px, -kLimitePx, kLimitePx); }  // NaN stays NaN

bool Finitos(std::initializer_list<double> v) {
    return std::all_of(v.begin(), v.end(), [](double d) { return std::isfinite(d); });
}

// Cuts the segment a-b to the square within the bound; false when no part of it lies
// inside or a coordinate is NaN. A segment within the bound is left exactly as it was.
bool RecortaLinea(QPointF& a, QPointF& b) {
    double x1 = a.x(), y1 = a.y(), x2 = b.x(), y2 = b.y();
    if (std::isnan(x1) || std::isnan(y1) || std::isnan(x2) || std::isnan(y2)) return false;
    auto dentro = [](double v) { return std::fabs(v) <= kLimitePx; };
    if (dentro(x1) && dentro(y1) && dentro(x2) && dentro(y2)) return true;
    // An infinite end keeps its direction as a far finite one, so that the differences
    // below stay finite.
    constexpr double kLejos = 1e300;
    x1 = std::clamp(x1, -kLejos, kLejos);
    y1 = std::clamp(y1, -kLejos, kLejos);
    x2 = std::clamp(x2, -kLejos, kLejos);
    y2 = std::clamp(y2, -kLejos, kLejos);
    const double dx = x2 - x1, dy = y2 - y1;
    double t0 = 0, t1 = 1;
    // Liang-Barsky: each side of the square bounds the part of the segment inside it.
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1 + kLimitePx, kLimitePx - x1, y1 + kLimitePx, kLimitePx - y1};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0) t0 = std::max(t0, t);
        else t1 = std::min(t1, t);
        if (t0 > t1) return false;
    }
    a = QPointF(Acota(x1 + t0 * dx), Acota(y1 + t0 * dy));
    b = QPointF(Acota(x1 + t1 * dx), Acota(y1 + t1 * dy));
    return true;
}

QColor AQColor(Color c) { return QColor(c & 255, (c >> 8) & 255, (c >> 16) & 255); }

constexpr double kTwipsPorMm = 1440.0 / 25.4;

// Bytes per pixel of a picture that a drawing device may hold at once as it takes the
// picture in.
constexpr std::size_t kCopiasImagen = 12;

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

double QtSurface::px(double twips) const { return Acota(twips / tpp_); }

void QtSurface::setDrawWidth(int pixels) {
    // QPen refuses widths from 2^15 on; the widest pen of a real page (0.05 of the largest
    // font's height, at 9600 dpi) is some 12,600 pixels.
    drawWidth_ = std::clamp(pixels, 1, (1 << 15) - 1);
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
    // A text that starts beyond the bound lies far off the sheet and is not drawn.
    const double x = x_ / tpp_, baseline = (y_ + fontAscent()) / tpp_;
    if (std::fabs(x) <= kLimitePx && std::fabs(baseline) <= kLimitePx) {
        if (QPainter* p = painter()) {
            Fuentes::Global().Dibuja(*p, *tabla_, text, x, baseline, px(em()), AQColor(fore_), underline_, strike_,
                                     &tramo_, [this] { return puedeDibujar(); });
        }
    }
    x_ += textWidth(text);
}

void QtSurface::flush() {
    if (tramo_.vacio()) return;
    QPainter* p = painter();
    if (p && puedeDibujar()) Fuentes::Global().Vacia(*p, tramo_);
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
    QPointF a(x1 / tpp_, y1 / tpp_), b(x2 / tpp_, y2 / tpp_);
    if (!RecortaLinea(a, b)) {
        // Nothing of it within reach; the pen still moves.
    } else if (QPainter* p = painter(); p && puedeDibujar()) {
        pen(*p, c);
        p->drawLine(a, b);
    }
    x_ = x2;
    y_ = y2;
}

void QtSurface::box(double x1, double y1, double x2, double y2, Color c, bool filled) {
    flush();
    if (std::isnan(x1) || std::isnan(y1) || std::isnan(x2) || std::isnan(y2)) return;
    QPainter* p = painter();
    if (!p || !puedeDibujar()) return;
    // Sides beyond the bound are drawn at it: far off the sheet either way.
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
    if (std::isnan(cx) || std::isnan(cy) || std::isnan(r)) return;
    QPainter* p = painter();
    if (!p || !puedeDibujar()) return;
    pen(*p, c);
    p->drawEllipse(QPointF(px(cx), px(cy)), px(std::fabs(r)), px(std::fabs(r)));
}

const QImage& QtSurface::picture(const std::string& path) {
    // Pictures are drawn again at every repaint, so they are kept; a file written anew
    // under the same name (the pictures of the next worksheet opened) is read again.
    // The path is the file system's own (the lookup's), taken byte for byte.
    const std::filesystem::path nativo(path);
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
    p.image = size < 0 ? QImage() : LeeImagen(path);
    return p.image;
}

void QtSurface::paintPicture(const std::string& path, double x, double y, double w, double h) {
    if (w == 0 || h == 0 || !Finitos({x, y, w, h})) return;
    const QImage& img = picture(path);
    if (img.isNull()) return;
    flush();
    QPainter* p = painter();
    // Qt's PDF engine converts, compresses and masks a picture in copies of its own.
    if (!p || !puedeDibujar(static_cast<std::size_t>(img.width()) * static_cast<std::size_t>(img.height()) *
                            kCopiasImagen))
        return;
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

namespace {
double TwipsPorPunto(int resolucion) { return 1440.0 / (resolucion > 0 ? resolucion : 1200); }

// Qt's painting code is built without exceptions: an allocation that fails inside it may
// end the process in Qt itself (a null pointer written to) rather than throw. So before
// each call into the print engine the surface makes sure that memory is there for it, and
// gives the job up otherwise: some for a drawing call (only those that reach the engine:
// a text that joins the run kept back asks nothing), more to begin the file, to start a
// sheet (the sheet before is compressed and written) and to end the file (its fonts are
// put together and written), and a picture's own.
constexpr std::size_t kMargenDibujo = std::size_t{1} << 20;
constexpr std::size_t kMargenHoja = std::size_t{16} << 20;

bool HayMemoria(std::size_t bytes) noexcept {
    void* volatile p = std::malloc(bytes);  // volatile: the compiler may not leave the pair out
    if (!p) return false;
    std::free(p);
    return true;
}

// Some of Qt's own troubles with memory only come out as a warning, and what it writes
// then is damaged or left out: a stream it could not compress, a picture it could not
// convert. Such warnings are counted, and a job that saw one has failed.
std::atomic<unsigned long> g_avisosMemoria{0};
QtMessageHandler g_manejadorAnterior = nullptr;

void VigilaAvisos(QtMsgType tipo, const QMessageLogContext& contexto, const QString& texto) {
    if (tipo != QtDebugMsg && tipo != QtInfoMsg &&
        (texto.contains(QLatin1String("memory"), Qt::CaseInsensitive) ||
         texto.contains(QLatin1String("Error in deflate")) || texto.contains(QLatin1String("Error in compress"))))
        g_avisosMemoria.fetch_add(1, std::memory_order_relaxed);
    if (g_manejadorAnterior) g_manejadorAnterior(tipo, contexto, texto);
}

unsigned long AvisosMemoria() {
    static const bool vigilando = [] {
        g_manejadorAnterior = qInstallMessageHandler(VigilaAvisos);
        return true;
    }();
    (void)vigilando;
    return g_avisosMemoria.load(std::memory_order_relaxed);
}
}  // namespace

PrinterSurface::PrinterSurface(QPagedPaintDevice& hoja, int resolucion)
    : QtSurface(TwipsPorPunto(resolucion)), printer_(hoja), avisosAntes_(AvisosMemoria()) {}

PrinterSurface::PrinterSurface(QPrinter& printer) : PrinterSurface(printer, printer.resolution()) {
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setFullPage(true);
    const QRectF papel = printer.paperRect(QPrinter::Millimeter);
    paperWidth_ = papel.width() * kTwipsPorMm;
    paperHeight_ = papel.height() * kTwipsPorMm;
}

PrinterSurface::PrinterSurface(std::unique_ptr<QPrinter> printer) : PrinterSurface(*printer) {
    propia_ = std::move(printer);
}

PrinterSurface::PrinterSurface(std::unique_ptr<QPdfWriter> pdf) : PrinterSurface(*pdf, pdf->resolution()) {
    // What setFullPage does on a printer: the page is the whole sheet, from its corner.
    QPageLayout hoja(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF());
    hoja.setMode(QPageLayout::FullPageMode);
    pdf->setPageLayout(hoja);
    const QRectF papel = pdf->pageLayout().fullRect(QPageLayout::Millimeter);
    paperWidth_ = papel.width() * kTwipsPorMm;
    paperHeight_ = papel.height() * kTwipsPorMm;
    propia_ = std::move(pdf);
}

PrinterSurface::~PrinterSurface() { finish(); }

void PrinterSurface::newPage() {
    flush();
    if (drawnOnPage_) {
        pendingNewPage_ = true;
        drawnOnPage_ = false;
    }
}

int PrinterSurface::finish() noexcept {
    if (finished_) return pages_;
    try {
        flush();
        if (painter_ && !HayMemoria(kMargenHoja)) {
            abandona();
            return pages_;
        }
        finished_ = true;
        if (painter_ && !painter_->end()) failed_ = true;
        painter_.reset();
        if (pages_ > 0 && AvisosMemoria() != avisosAntes_) failed_ = true;
    } catch (...) {
        abandona();
    }
    return pages_;
}

void PrinterSurface::abort() noexcept {
    if (!finished_) abandona();
}

void PrinterSurface::abandona() noexcept {
    finished_ = true;
    failed_ = true;
    if (!painter_) return;
    // Begun: the engine may be half way through something, with pointers it has freed.
    // Whatever it holds (some memory, the open file) is lost rather than touched.
    roto_ = true;
    (void)painter_.release();
    (void)propia_.release();
}

bool PrinterSurface::puedeDibujar(std::size_t extra) {
    if (finished_ || !painter_) return false;
    if (HayMemoria(kMargenDibujo + extra)) return true;
    // Not even that: the job is given up before Qt runs out of memory inside it.
    abandona();
    return false;
}

QPainter* PrinterSurface::painter() {
    if (finished_) return nullptr;
    if ((!painter_ || pendingNewPage_) && !HayMemoria(kMargenHoja)) {
        abandona();
        return nullptr;
    }
    try {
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
            // A sheet the file could not take: the job is not whole.
            if (!printer_.newPage()) failed_ = true;
            ++pages_;
        }
    } catch (...) {
        // Memory ran out inside Qt: the job is given up, the pages drawn since draw nothing.
        abandona();
        return nullptr;
    }
    pendingNewPage_ = false;
    drawnOnPage_ = true;
    return painter_.get();
}

}  // namespace platform::qt
