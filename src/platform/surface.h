// The drawing surface the markup engine draws on: the on-screen page or the printer.
// All positions and lengths are twips (1440 per inch) measured from the page's top-left
// corner; texts are 8-bit Windows-1252 strings.
#pragma once

#include <cstdint>
#include <string>

namespace platform {

// A colour as 0x00BBGGRR: red in the low byte.
using Color = std::uint32_t;

constexpr Color Rgb(int r, int g, int b) {
    return static_cast<Color>((r & 255) | ((g & 255) << 8) | ((b & 255) << 16));
}

class Surface {
public:
    virtual ~Surface() = default;

    // Font in force. fontSize() is the size the surface actually uses after setFontSize.
    virtual void setFontName(const std::string& name) = 0;
    virtual std::string fontName() const = 0;
    virtual void setFontSize(double points) = 0;
    virtual double fontSize() const = 0;
    virtual void setFontBold(bool on) = 0;
    virtual bool fontBold() const = 0;
    virtual void setFontItalic(bool on) = 0;
    virtual bool fontItalic() const = 0;
    virtual void setFontUnderline(bool on) = 0;
    virtual bool fontUnderline() const = 0;
    virtual void setFontStrikethru(bool on) = 0;
    virtual bool fontStrikethru() const = 0;

    virtual void setForeColor(Color c) = 0;
    virtual Color foreColor() const = 0;
    // Pen width of lines, in whole pixels of this surface.
    virtual void setDrawWidth(int pixels) = 0;
    virtual int drawWidth() const = 0;

    // The pen.
    virtual void setCurrentX(double x) = 0;
    virtual double currentX() const = 0;
    virtual void setCurrentY(double y) = 0;
    virtual double currentY() const = 0;

    // Metrics of the font in force, in twips.
    virtual double textWidth(const std::string& text) const = 0;
    virtual double textHeight(const std::string& text) const = 0;
    virtual double fontAscent() const = 0;
    virtual double twipsPerPixelX() const = 0;
    virtual double twipsPerPixelY() const = 0;

    // Text with the top of its cell at the pen; the pen then moves right by its width.
    virtual void print(const std::string& text) = 0;
    // A straight line between two points, in the fore colour or in a given colour;
    // the pen then stands at the line's end point.
    virtual void line(double x1, double y1, double x2, double y2) = 0;
    virtual void line(double x1, double y1, double x2, double y2, Color c) = 0;
    // A box outline, or a filled box, between two corners.
    virtual void box(double x1, double y1, double x2, double y2, Color c, bool filled) = 0;
    virtual void circle(double cx, double cy, double r, Color c) = 0;
    // The picture file at path (a path of this file system, as the picture lookup gives
    // it), scaled into the box; a negative height draws it mirrored upside down (the box
    // then reaches upwards from y).
    virtual void paintPicture(const std::string& path, double x, double y, double w, double h) = 0;

    // The page, in twips.
    virtual double width() const = 0;
    virtual double height() const = 0;
    virtual bool isPrinter() const = 0;
};

// Loads a picture file to learn its size (the engine's picture holder).
class PictureHolder {
public:
    virtual ~PictureHolder() = default;
    // False when the file cannot be read as a picture.
    virtual bool load(const std::string& path) = 0;
    virtual double widthTwips() const = 0;
    virtual double heightTwips() const = 0;
};

}  // namespace platform
