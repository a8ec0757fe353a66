// A deterministic drawing surface for tests: metrics by formula, every drawing call
// recorded with the font state it was made in.
#pragma once

#include <string>
#include <vector>

#include "platform/surface.h"

namespace testing_support {

using platform::Color;

struct Llamada {
    enum Tipo { Texto, Linea, Caja, CajaLlena, Circulo, Imagen } tipo = Texto;
    std::string texto{};        // printed text or picture path
    double x = 0, y = 0, x2 = 0, y2 = 0;  // text: pen before printing; line/box: corners; circle: centre, r in x2
    std::string fuente{};
    double tamano = 0;
    bool negrita = false, cursiva = false, subrayado = false, tachado = false;
    Color color = 0;
    int grosor = 1;
};

class FakeSurface : public platform::Surface {
public:
    // Twips: the screen page at zoom 1.0 is 796 x 1125 pixels of 15 twips.
    explicit FakeSurface(double widthTwips = 796 * 15, double heightTwips = 1125 * 15, bool printer = false)
        : w_(widthTwips), h_(heightTwips), printer_(printer) {}

    // Em of the font in force in twips (20 twips a point).
    double em() const { return size_ * 20.0; }
    // Every character is half an em wide; a text line is 1.15 em high; the ascent 0.9 em.
    static constexpr double kAnchoCaracter = 0.5;
    static constexpr double kAlto = 1.15;
    static constexpr double kAscenso = 0.9;

    void setFontName(const std::string& n) override { name_ = n; }
    std::string fontName() const override { return name_; }
    void setFontSize(double p) override { size_ = p; }
    double fontSize() const override { return size_; }
    void setFontBold(bool v) override { bold_ = v; }
    bool fontBold() const override { return bold_; }
    void setFontItalic(bool v) override { italic_ = v; }
    bool fontItalic() const override { return italic_; }
    void setFontUnderline(bool v) override { underline_ = v; }
    bool fontUnderline() const override { return underline_; }
    void setFontStrikethru(bool v) override { strike_ = v; }
    bool fontStrikethru() const override { return strike_; }
    void setForeColor(Color c) override { fore_ = c; }
    Color foreColor() const override { return fore_; }
    void setDrawWidth(int px) override { drawWidth_ = px; }
    int drawWidth() const override { return drawWidth_; }
    void setCurrentX(double x) override { x_ = x; }
    double currentX() const override { return x_; }
    void setCurrentY(double y) override { y_ = y; }
    double currentY() const override { return y_; }
    double textWidth(const std::string& t) const override { return static_cast<double>(t.size()) * kAnchoCaracter * em(); }
    double textHeight(const std::string&) const override { return kAlto * em(); }
    double fontAscent() const override { return kAscenso * em(); }
    double twipsPerPixelX() const override { return 15; }
    double twipsPerPixelY() const override { return 15; }
    void print(const std::string& t) override;
    void line(double x1, double y1, double x2, double y2) override { line(x1, y1, x2, y2, fore_); }
    void line(double x1, double y1, double x2, double y2, Color c) override;
    void box(double x1, double y1, double x2, double y2, Color c, bool filled) override;
    void circle(double cx, double cy, double r, Color c) override;
    void paintPicture(const std::string& path, double x, double y, double w, double h) override;
    double width() const override { return w_; }
    double height() const override { return h_; }
    bool isPrinter() const override { return printer_; }

    std::vector<Llamada> llamadas;
    // The printed texts joined, for quick checks.
    std::string textoImpreso() const;
    void limpia() { llamadas.clear(); }

private:
    Llamada nueva(Llamada::Tipo t) const;
    double w_, h_;
    bool printer_;
    std::string name_ = "Times New Roman";
    double size_ = 12;
    bool bold_ = false, italic_ = false, underline_ = false, strike_ = false;
    Color fore_ = 0;
    int drawWidth_ = 1;
    double x_ = 0, y_ = 0;
};

}  // namespace testing_support
