// The wizard's remembered settings: section "Wizard" of the per-user settings store,
// written when a wizard is finished and read back when the next one opens, so a new
// worksheet starts with the answers placement, sorting, numbering and page-number
// choices of the last one. The start page, the first problem number and the title are
// not remembered.
#pragma once

#include <cstdint>
#include <string>

#include "document/types.h"
#include "platform/desktop.h"

namespace wizard {

inline constexpr const char* SeccionAsistente = "Wizard";

// What the wizard reads back, with the values used when a key is absent.
struct AjustesAsistente {
    bool Ordena = true;                // "Ordena", default "S"
    std::int32_t PosSol = 1;           // "Solpos", default "1"
    std::string ProPre;                // "Propre", default ""
    std::string ProSuf = ")";          // "Prosuf", default ")"
    std::int32_t PosNumPag = 11;       // "PagPos", default "11" (bottom, centred)
    std::int32_t ColResPro = 16777215; // "Procol", default "16777215" (white)
    bool MostrarInicio = true;         // "Showini", default "S": step 1 shown
    bool MostrarAvanzadas = false;     // "Showavan", default "N": steps 3, 5, 6 hidden
};

// The number at the start of a stored text ("." as the decimal point), rounded to the
// nearest 32-bit integer, ties to even. A text with no number, or one whose number does
// not fit in 32 bits, reads as 0.
std::int32_t NumeroAjuste(const std::string& texto);

// Reads section "Wizard" under the application's name.
// Flags are true only for "S"; numbers go through NumeroAjuste.
AjustesAsistente LeerAjustes(const platform::SettingsStore& store, const std::string& app);

// Puts the remembered values into a settings record (Ordena, PosSol, ProPre, ProSuf,
// PosNumPag, ColResPro); the other fields are left alone.
void AplicaAjustes(const AjustesAsistente& a, document::TipoColeccion& c);

// What a finished wizard saves besides its settings record.
struct EstadoAsistente {
    std::string Asignatura;        // the chosen subject's name (saved, never read back)
    bool MostrarInicio = true;     // "Show wizard start window" ticked
    bool MostrarAvanzadas = false; // "Show advanced options" ticked
};

// Writes the nine keys of section "Wizard" in order: "Ordena", "Solpos", "Propre",
// "Prosuf", "Pagpos", "Procol", "Asignatura", "Showini", "Showavan". Flags as "S"/"N",
// numbers in decimal without blanks, texts unchanged.
void GuardarAjustes(platform::SettingsStore& store, const std::string& app,
                    const document::TipoColeccion& c, const EstadoAsistente& estado);

}  // namespace wizard
