// The drawing surfaces of the markup engine on Qt: the on-screen page (an image) and the
// printer (also a PDF file). Positions are twips; text metrics come from qt_fonts.h and
// are the same on both, scaled only by the font size.
#pragma once

#include <QImage>
#include <QPainter>
#include <QSize>

#include <cstddef>
#include <map>
#include <memory>
#include <string>

#include "platform/surface.h"
#include "platform/qt/qt_fonts.h"

class QPagedPaintDevice;
class QPdfWriter;
class QPrinter;

namespace platform::qt {

// The screen page is 796 x 1125 pixels at zoom 1.0, 15 twips each.
constexpr int kPaginaAnchoPx = 796;
constexpr int kPaginaAltoPx = 1125;
constexpr double kTwipsPorPixelPantalla = 15;

// Pixel size of the screen page at a zoom (rounded to whole pixels).
QSize PageSizeForZoom(double zoom);

// What both surfaces share: the font and pen state, metrics and drawing through a painter.
// A QGuiApplication must exist before the first surface is made.
// Texts printed one after another in the same face, size, colour and baseline are kept
// back and drawn as one run before anything else is drawn and before the drawing is
// looked at or ended (flush()); each glyph stands where it would have stood drawn alone.
class QtSurface : public Surface {
public:
    void setFontName(const std::string& name) override;
    std::string fontName() const override { return fontName_; }
    void setFontSize(double points) override;
    double fontSize() const override { return size_; }
    void setFontBold(bool on) override;
    bool fontBold() const override { return bold_; }
    void setFontItalic(bool on) override;
    bool fontItalic() const override { return italic_; }
    void setFontUnderline(bool on) override { underline_ = on; }
    bool fontUnderline() const override { return underline_; }
    void setFontStrikethru(bool on) override { strike_ = on; }
    bool fontStrikethru() const override { return strike_; }

    void setForeColor(Color c) override { fore_ = c; }
    Color foreColor() const override { return fore_; }
    void setDrawWidth(int pixels) override;
    int drawWidth() const override { return drawWidth_; }

    void setCurrentX(double x) override { x_ = x; }
    double currentX() const override { return x_; }
    void setCurrentY(double y) override { y_ = y; }
    double currentY() const override { return y_; }

    double textWidth(const std::string& text) const override;
    // The height of a line of the font (ascent + descent), whatever the text.
    double textHeight(const std::string& text) const override;
    double fontAscent() const override;
    double twipsPerPixelX() const override { return tpp_; }
    double twipsPerPixelY() const override { return tpp_; }

    void print(const std::string& text) override;
    void line(double x1, double y1, double x2, double y2) override { line(x1, y1, x2, y2, fore_); }
    void line(double x1, double y1, double x2, double y2, Color c) override;
    void box(double x1, double y1, double x2, double y2, Color c, bool filled) override;
    void circle(double cx, double cy, double r, Color c) override;
    void paintPicture(const std::string& path, double x, double y, double w, double h) override;

protected:
    explicit QtSurface(double twipsPerPixel);
    // The painter, begun on the device; nullptr when nothing can be drawn. Each call that
    // draws into it asks puedeDibujar first.
    virtual QPainter* painter() = 0;
    // Whether a call may draw into the painter now, one that needs `extra` bytes beyond
    // what a line or a text does (a picture's); false: nothing more is drawn.
    virtual bool puedeDibujar(std::size_t extra = 0) {
        (void)extra;
        return true;
    }
    // Draws the texts kept back. Before the painter ends or the page changes.
    void flush();

private:
    double em() const { return size_ * 20.0; }  // twips per em
    // Device pixels, held within a bound far beyond any sheet (see the .cpp).
    double px(double twips) const;
    void pen(QPainter& p, Color c) const;
    const QImage& picture(const std::string& path);

    double tpp_;
    std::string fontName_ = "Times New Roman";
    Familia familia_ = Familia::Serif;
    double size_ = 12;
    bool bold_ = false, italic_ = false, underline_ = false, strike_ = false;
    const TablaFuente* tabla_ = nullptr;
    Color fore_ = 0;
    int drawWidth_ = 1;
    double x_ = 0, y_ = 0;
    struct Picture {
        long long stamp = 0;  // modification time and size of the file when read
        long long size = -1;
        QImage image;
    };
    std::map<std::string, Picture> pictures_;
    TramoGlifos tramo_;
};

// The on-screen page: an image with a white background.
class ScreenSurface final : public QtSurface {
public:
    // ratio: device pixels per window pixel; the page keeps its size in window pixels and
    // its layout, and is only drawn finer.
    ScreenSurface(int widthPx, int heightPx, qreal ratio = 1.0);
    explicit ScreenSurface(QSize size, qreal ratio = 1.0) : ScreenSurface(size.width(), size.height(), ratio) {}
    ~ScreenSurface() override;

    // White again (the font and pen state stay).
    void clear();
    // The page as drawn so far.
    const QImage& image();

    // Size in window pixels.
    QSize sizePx() const { return size_; }
    double width() const override { return size_.width() * kTwipsPorPixelPantalla; }
    double height() const override { return size_.height() * kTwipsPorPixelPantalla; }
    bool isPrinter() const override { return false; }

protected:
    QPainter* painter() override;

private:
    void end();
    QSize size_;
    QImage image_;
    std::unique_ptr<QPainter> painter_;
};

// The printer, or a PDF file (a QPrinter set to QPrinter::PdfFormat with its file name, or
// a QPdfWriter on a device of the caller's): A4 paper, the whole sheet addressable from
// its top-left corner. Its page is the screen page at zoom 1 (796 x 1125 pixels of 15
// twips, 0.6 mm wider and 0.7 mm taller than A4, all of it within the margins), so that a
// page paginated on the screen prints with the same line breaks and never overflows the
// paper. A page is only sent when something was drawn on it, so newPage() after an empty
// page, or at the end, adds no blank sheet.
//
// Memory running out inside Qt's print engine may end the process in Qt itself (its
// painting code is built without exceptions), so the surface makes sure before each call
// into it that some memory is there (more to begin the job, a sheet and the end, and for a
// picture), and gives the job up otherwise: failed() is true and nothing more is drawn. Where Qt throws instead, it has left what it was doing half done, with pointers
// it had already freed, in a state nothing may touch again, not even its destructor: the
// job is given up the same way, and so is it by abort(). A surface handed its printer
// then never destroys it (the engine is left as it is, with the file it was writing still
// open); one that borrows it cannot keep its owner from doing so. Where Qt only warns (a
// stream it could not compress, a picture it could not convert), the job goes on but has
// failed.
class PrinterSurface final : public QtSurface {
public:
    explicit PrinterSurface(QPrinter& printer);
    explicit PrinterSurface(std::unique_ptr<QPrinter> printer);
    // Its page layout is set here, as a printer's is.
    explicit PrinterSurface(std::unique_ptr<QPdfWriter> pdf);
    ~PrinterSurface() override;

    // Starts a new sheet for what is drawn next.
    void newPage();
    // Ends the job; returns the number of pages sent. Nothing can be drawn afterwards.
    int finish() noexcept;
    // Drops the job unended after a failure elsewhere (which may have come from within
    // Qt's drawing): nothing more is drawn or sent. A PDF file begun stays as far as it
    // got, for the caller to remove.
    void abort() noexcept;
    int pagesSent() const { return pages_; }
    // The printer (or the PDF file) could not be opened, or the job was given up: what
    // was sent is not whole.
    bool failed() const { return failed_; }

    double width() const override { return kPaginaAnchoPx * kTwipsPorPixelPantalla; }
    double height() const override { return kPaginaAltoPx * kTwipsPorPixelPantalla; }
    bool isPrinter() const override { return true; }
    // The sheet itself, in twips.
    double paperWidth() const { return paperWidth_; }
    double paperHeight() const { return paperHeight_; }

protected:
    QPainter* painter() override;
    bool puedeDibujar(std::size_t extra) override;

private:
    PrinterSurface(QPagedPaintDevice& hoja, int resolucion);
    // Gives the job up without touching the engine again: the painter is let go unended,
    // and so is the printer when the surface holds it.
    void abandona() noexcept;

    std::unique_ptr<QPagedPaintDevice> propia_;  // the printer or PDF writer, when handed over
    QPagedPaintDevice& printer_;
    std::unique_ptr<QPainter> painter_;
    double paperWidth_ = 0, paperHeight_ = 0;
    int pages_ = 0;
    bool drawnOnPage_ = false;
    bool pendingNewPage_ = false;
    bool finished_ = false;
    bool failed_ = false;
    bool roto_ = false;  // Qt failed inside the engine
    unsigned long avisosAntes_ = 0;  // Qt's warnings of memory trouble before the job
};

}  // namespace platform::qt
