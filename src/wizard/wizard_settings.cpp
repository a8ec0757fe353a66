#include "wizard/wizard_settings.h"

#include <cmath>
#include <limits>

#include "engine/engine.h"

namespace wizard {

namespace {

std::string Flag(bool v) { return v ? "S" : "N"; }

// Decimal without the leading blank of the number-to-text conversion.
std::string Decimal(std::int32_t n) { return std::to_string(n); }

}  // namespace

std::int32_t NumeroAjuste(const std::string& texto) {
    const double v = std::nearbyint(engine::Val(texto));
    // A number beyond 32 bits would stop the wizard from opening; it reads as a
    // stored value that is not a number does.
    if (!(v >= std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::int32_t>::max()))
        return 0;
    return static_cast<std::int32_t>(v);
}

AjustesAsistente LeerAjustes(const platform::SettingsStore& store, const std::string& app) {
    auto leer = [&](const char* clave, const char* defecto) {
        return store.get(app, SeccionAsistente, clave, defecto);
    };
    AjustesAsistente a;
    a.Ordena = leer("Ordena", "S") == "S";
    a.PosSol = NumeroAjuste(leer("Solpos", "1"));
    a.ProPre = leer("Propre", "");
    a.ProSuf = leer("Prosuf", ")");
    a.PosNumPag = NumeroAjuste(leer("PagPos", "11"));
    a.ColResPro = NumeroAjuste(leer("Procol", "16777215"));
    a.MostrarInicio = leer("Showini", "S") == "S";
    a.MostrarAvanzadas = leer("Showavan", "N") == "S";
    return a;
}

void AplicaAjustes(const AjustesAsistente& a, document::TipoColeccion& c) {
    c.Ordena = a.Ordena;
    c.PosSol = a.PosSol;
    c.ProPre = a.ProPre;
    c.ProSuf = a.ProSuf;
    c.PosNumPag = a.PosNumPag;
    c.ColResPro = a.ColResPro;
}

void GuardarAjustes(platform::SettingsStore& store, const std::string& app,
                    const document::TipoColeccion& c, const EstadoAsistente& estado) {
    auto guardar = [&](const char* clave, const std::string& valor) {
        store.set(app, SeccionAsistente, clave, valor);
    };
    guardar("Ordena", Flag(c.Ordena));
    guardar("Solpos", Decimal(c.PosSol));
    guardar("Propre", c.ProPre);
    guardar("Prosuf", c.ProSuf);
    guardar("Pagpos", Decimal(c.PosNumPag));
    guardar("Procol", Decimal(c.ColResPro));
    guardar("Asignatura", estado.Asignatura);
    guardar("Showini", Flag(estado.MostrarInicio));
    guardar("Showavan", Flag(estado.MostrarAvanzadas));
}

}  // namespace wizard
