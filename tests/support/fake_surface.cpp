#include "support/fake_surface.h"

namespace testing_support {

Llamada FakeSurface::nueva(Llamada::Tipo t) const {
    Llamada l{t};
    l.fuente = name_;
    l.tamano = size_;
    l.negrita = bold_;
    l.cursiva = italic_;
    l.subrayado = underline_;
    l.tachado = strike_;
    l.color = fore_;
    l.grosor = drawWidth_;
    return l;
}

void FakeSurface::print(const std::string& t) {
    Llamada l = nueva(Llamada::Texto);
    l.texto = t;
    l.x = x_;
    l.y = y_;
    llamadas.push_back(l);
    x_ += textWidth(t);
}

void FakeSurface::line(double x1, double y1, double x2, double y2, Color c) {
    Llamada l = nueva(Llamada::Linea);
    l.x = x1; l.y = y1; l.x2 = x2; l.y2 = y2; l.color = c;
    llamadas.push_back(l);
    x_ = x2;
    y_ = y2;
}

void FakeSurface::box(double x1, double y1, double x2, double y2, Color c, bool filled) {
    Llamada l = nueva(filled ? Llamada::CajaLlena : Llamada::Caja);
    l.x = x1; l.y = y1; l.x2 = x2; l.y2 = y2; l.color = c;
    llamadas.push_back(l);
}

void FakeSurface::circle(double cx, double cy, double r, Color c) {
    Llamada l = nueva(Llamada::Circulo);
    l.x = cx; l.y = cy; l.x2 = r; l.color = c;
    llamadas.push_back(l);
}

void FakeSurface::paintPicture(const std::string& path, double x, double y, double w, double h) {
    Llamada l = nueva(Llamada::Imagen);
    l.texto = path;
    l.x = x; l.y = y; l.x2 = w; l.y2 = h;
    llamadas.push_back(l);
}

std::string FakeSurface::textoImpreso() const {
    std::string r;
    for (const auto& l : llamadas)
        if (l.tipo == Llamada::Texto) r += l.texto;
    return r;
}

}  // namespace testing_support
