// The build's language and edition, chosen when the program is configured (the CMake
// options IDIOMA and EDICION). Every text that differs by language is written once per
// language in its window's or layer's table; `Texto` picks the build's one at compile time.
#pragma once

// CHEMSHEETS_IDIOMA and CHEMSHEETS_EDICION come with the document library's build settings.

namespace document {

enum class Idioma { ENG, ESP, DEU };
enum class Edicion { QUEN, TEQA };

inline constexpr Idioma kIdioma = Idioma::CHEMSHEETS_IDIOMA;
inline constexpr Edicion kEdicion = Edicion::CHEMSHEETS_EDICION;

// The build constants as the program's texts name them ("ENG", "ESP", "DEU"; "QUEN", "TEQA").
inline constexpr const char* IDIOMA = kIdioma == Idioma::ESP ? "ESP" : kIdioma == Idioma::DEU ? "DEU" : "ENG";
inline constexpr const char* EDICION = kEdicion == Edicion::TEQA ? "TEQA" : "QUEN";

// One text in the three languages.
struct Texto {
    const char* eng;
    const char* esp;
    const char* deu;
    constexpr const char* operator()() const { return kIdioma == Idioma::ESP ? esp : kIdioma == Idioma::DEU ? deu : eng; }
};

}  // namespace document
