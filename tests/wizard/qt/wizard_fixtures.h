// Helpers of the wizard tests: catalogue records, a catalogue of our own put in place of
// the generators' for one test, a settings store and message boxes that record.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <string>
#include <vector>

#include "document/worksheet.h"
#include "generators/catalogue.h"
#include "platform/desktop.h"
#include "platform/qt/qt_test_app.h"
#include "support/qt_wait.h"
#include "wizard/frm_wizard.h"

namespace wizard_test {

using qt_test::HayWidgets;

// One 400-character catalogue record.
struct Registro {
    std::string tema = "001", tipo = "000", asignatura, nombreTema, titulo;
    int clase = 5, rutina = 0, maxItems = 0;
    std::string descripcion;
};

inline std::string Campo(const std::string& s, size_t ancho) {
    std::string r = s;
    r.resize(ancho, ' ');
    return r;
}

inline std::string Num3(int n) {
    char b[8];
    std::snprintf(b, sizeof b, "%03d", n);
    return b;
}

// The record of one problem type.
inline Registro Tipo(const char* tema, const char* tipo, const char* asig, const char* nombreTema,
                     const char* titulo, int clase, int rutina, int maxItems, const char* desc = "") {
    Registro r;
    r.tema = tema;
    r.tipo = tipo;
    r.asignatura = asig;
    r.nombreTema = nombreTema;
    r.titulo = titulo;
    r.clase = clase;
    r.rutina = rutina;
    r.maxItems = maxItems;
    r.descripcion = desc;
    return r;
}

inline std::string Entrada(const std::string& modulo, const Registro& r) {
    std::string rec = Campo(r.tema, 3) + Campo(r.tipo, 3) + Campo(r.asignatura, 65) + Campo(r.nombreTema, 80) +
                      Campo(r.titulo, 80) + std::to_string(r.clase) + Num3(r.rutina) + Num3(r.maxItems) +
                      Campo(r.descripcion, 160) + "\r\n";
    return modulo + ":" + rec;
}

// Puts a catalogue in place for the life of the object; the real one is loaded again
// by whoever needs it next.
class CatalogoDePrueba {
public:
    explicit CatalogoDePrueba(const std::vector<std::string>& entradas) {
        guardado_ = generators::BUILT_CODE;
        numGuardado_ = generators::NumBUILT_CODE;
        for (auto& e : generators::BUILT_CODE) e.clear();
        long n = 0;
        for (const auto& e : entradas) generators::BUILT_CODE[++n] = e;
        generators::NumBUILT_CODE = n;
    }
    ~CatalogoDePrueba() {
        generators::BUILT_CODE = guardado_;
        generators::NumBUILT_CODE = numGuardado_;
    }

private:
    std::array<std::string, generators::kMaxBuiltCode + 1> guardado_;
    long numGuardado_ = 0;
};

struct AlmacenGrabador : platform::SettingsStore {
    std::map<std::string, std::string> valores;  // "app|section|key" with the key lower-cased
    std::vector<std::string> escritas;           // keys in the order written

    static std::string Clave(const std::string& a, const std::string& s, const std::string& k) {
        std::string kk = k;
        std::transform(kk.begin(), kk.end(), kk.begin(), [](unsigned char c) { return std::tolower(c); });
        return a + "|" + s + "|" + kk;
    }
    std::string get(const std::string& a, const std::string& s, const std::string& k,
                    const std::string& defecto) const override {
        auto it = valores.find(Clave(a, s, k));
        return it == valores.end() ? defecto : it->second;
    }
    void set(const std::string& a, const std::string& s, const std::string& k, const std::string& v) override {
        valores[Clave(a, s, k)] = v;
        escritas.push_back(k);
    }
    void remove(const std::string& a, const std::string& s, const std::string& k) override {
        valores.erase(Clave(a, s, k));
    }
};

struct MensajesGrabador : platform::MessageBoxes {
    struct Mensaje {
        std::string texto, titulo;
        platform::Icon icono;
        platform::Buttons botones;
    };
    std::vector<Mensaje> vistos;
    platform::Answer show(const std::string& t, const std::string& ti, platform::Icon i, platform::Buttons b,
                          bool) override {
        vistos.push_back({t, ti, i, b});
        return platform::Answer::Ok;
    }
};

// The worksheet of the process, emptied for a test.
inline document::Documento& DocLimpio() {
    auto& d = document::Actual();
    d.Coleccion = {};
    d.ColeccionAceptada = false;
    d.CargandoForm = false;
    d.NumItemsArbol = 0;
    for (auto& n : d.Arbol) n = {};
    // The window caption, which the wizard must not take for the application's name.
    d.TituloApp = "Test Company - Test App";
    return d;
}

// The drawn Back and Next buttons follow the commands at the next tick of the wizard's
// timer; waits until they do, which a busy machine may take a few ticks for.
inline void BotonesAlDia(wizard::FrmWizard& w) {
    auto* atras = w.findChild<QLabel*>("Label3_1");
    auto* siguiente = w.findChild<QLabel*>("Label3_2");
    ASSERT_TRUE(atras && siguiente);
    testing_support::EsperaHasta([&] {
        return atras->isEnabled() == w.BackHabilitado() && siguiente->isEnabled() == w.NextHabilitado() &&
               siguiente->text() == w.TextoNext();
    });
}

}  // namespace wizard_test
