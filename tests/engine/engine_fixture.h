// A screen page on the fake surface with the engine's tables loaded.
#pragma once

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "support/fake_surface.h"

namespace testing_support {

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::InicializaSimbolosNumero();
        engine::InicializaSimbolos();
        auto& m = engine::Motor();
        m.Zoom = 1.0;
        m.PaginaPantalla = &s;
        m.Impresora = nullptr;
        m.NumImpresoras = 1;
        m.AnchoPagina = 11910;
        m.AltoPagina = 16845;
        m.MargenIzq = m.MargenDer = m.MargenSup = m.MargenInf = 907.0866;
        m.SangriaIzq = 0;
        s.setFontName("Times New Roman");
        s.setFontSize(12);
    }

    // Measures a text as the page driver does; returns the line's box.
    engine::TipoCaja Mide(const std::string& texto, std::string* ajuste = nullptr) {
        auto& m = engine::Motor();
        m.NumCaja = 1;
        m.PasoDibujo = 0;
        m.Profundidad = 0;
        std::string a;
        engine::EscribeLinea(texto, s, a);
        if (ajuste) *ajuste = a;
        return m.Caja(1);
    }
    // Measures, then draws at (x, y) in the font state the measure pass started from,
    // as the page driver does.
    void Dibuja(const std::string& texto, double x = 1000, double y = 1000) {
        const std::string fuente = s.fontName();
        const double tamano = s.fontSize();
        const bool cursiva = s.fontItalic(), negrita = s.fontBold();
        const bool subrayado = s.fontUnderline(), tachado = s.fontStrikethru();
        const platform::Color color = s.foreColor();
        Mide(texto);
        s.setFontName(fuente);
        s.setFontSize(tamano);
        s.setFontItalic(cursiva);
        s.setFontBold(negrita);
        s.setFontUnderline(subrayado);
        s.setFontStrikethru(tachado);
        s.setForeColor(color);
        auto& m = engine::Motor();
        m.NumCaja = 1;
        m.PasoDibujo = 1;
        m.Profundidad = 0;
        s.setCurrentX(x);
        s.setCurrentY(y);
        std::string a;
        engine::EscribeLinea(texto, s, a);
    }

    FakeSurface s;
    static constexpr double h = FakeSurface::kAlto * 240;  // "Hp" at 12 points
};

}  // namespace testing_support
