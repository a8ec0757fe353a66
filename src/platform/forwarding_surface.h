// A surface that passes every call on to another one. Wrappers derive from it and
// override only what they change (a trial page that draws nothing, a recorder).
#pragma once

#include "platform/surface.h"

namespace platform {

class ForwardingSurface : public Surface {
public:
    explicit ForwardingSurface(Surface& destino) : s_(destino) {}

    void setFontName(const std::string& n) override { s_.setFontName(n); }
    std::string fontName() const override { return s_.fontName(); }
    void setFontSize(double p) override { s_.setFontSize(p); }
    double fontSize() const override { return s_.fontSize(); }
    void setFontBold(bool v) override { s_.setFontBold(v); }
    bool fontBold() const override { return s_.fontBold(); }
    void setFontItalic(bool v) override { s_.setFontItalic(v); }
    bool fontItalic() const override { return s_.fontItalic(); }
    void setFontUnderline(bool v) override { s_.setFontUnderline(v); }
    bool fontUnderline() const override { return s_.fontUnderline(); }
    void setFontStrikethru(bool v) override { s_.setFontStrikethru(v); }
    bool fontStrikethru() const override { return s_.fontStrikethru(); }
    void setForeColor(Color c) override { s_.setForeColor(c); }
    Color foreColor() const override { return s_.foreColor(); }
    void setDrawWidth(int px) override { s_.setDrawWidth(px); }
    int drawWidth() const override { return s_.drawWidth(); }
    void setCurrentX(double x) override { s_.setCurrentX(x); }
    double currentX() const override { return s_.currentX(); }
    void setCurrentY(double y) override { s_.setCurrentY(y); }
    double currentY() const override { return s_.currentY(); }
    double textWidth(const std::string& t) const override { return s_.textWidth(t); }
    double textHeight(const std::string& t) const override { return s_.textHeight(t); }
    double fontAscent() const override { return s_.fontAscent(); }
    double twipsPerPixelX() const override { return s_.twipsPerPixelX(); }
    double twipsPerPixelY() const override { return s_.twipsPerPixelY(); }
    void print(const std::string& t) override { s_.print(t); }
    void line(double x1, double y1, double x2, double y2) override { s_.line(x1, y1, x2, y2); }
    void line(double x1, double y1, double x2, double y2, Color c) override { s_.line(x1, y1, x2, y2, c); }
    void box(double x1, double y1, double x2, double y2, Color c, bool filled) override {
        s_.box(x1, y1, x2, y2, c, filled);
    }
    void circle(double cx, double cy, double r, Color c) override { s_.circle(cx, cy, r, c); }
    void paintPicture(const std::string& path, double x, double y, double w, double h) override {
        s_.paintPicture(path, x, y, w, h);
    }
    double width() const override { return s_.width(); }
    double height() const override { return s_.height(); }
    bool isPrinter() const override { return s_.isPrinter(); }

private:
    Surface& s_;
};

// Trial pages are never seen: this surface measures with the page's own font metrics
// but draws nothing, keeping only the pen moves that drawing would make.
class SoloMedida final : public ForwardingSurface {
public:
    using ForwardingSurface::ForwardingSurface;
    // The engine puts the style back after nearly every character; the style in force
    // needs no new font.
    void setFontBold(bool v) override {
        if (v != fontBold()) ForwardingSurface::setFontBold(v);
    }
    void setFontItalic(bool v) override {
        if (v != fontItalic()) ForwardingSurface::setFontItalic(v);
    }
    void print(const std::string& t) override { setCurrentX(currentX() + textWidth(t)); }
    void line(double, double, double x2, double y2) override {
        setCurrentX(x2);
        setCurrentY(y2);
    }
    void line(double x1, double y1, double x2, double y2, Color) override { line(x1, y1, x2, y2); }
    void box(double, double, double, double, Color, bool) override {}
    void circle(double, double, double, Color) override {}
    void paintPicture(const std::string&, double, double, double, double) override {}
};

}  // namespace platform
