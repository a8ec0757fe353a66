// The text tables of the window tests hold every language side by side, written in
// UTF-8 as a translator reads them; each test checks the column of the build.
#pragma once

#include <string>

#include "document/language.h"
#include "platform/cp1252.h"

namespace texts_test {

struct Esperado {
    const char* eng;
    const char* esp;
    const char* deu;

    // The build language's text.
    const char* utf8() const {
        return document::kIdioma == document::Idioma::ESP ? esp : document::kIdioma == document::Idioma::DEU ? deu : eng;
    }
    // The same text in Windows-1252, as the program's core keeps it.
    std::string cp1252() const { return platform::Utf8ToCp1252(utf8()); }
};

inline constexpr bool kTEQA = document::kEdicion == document::Edicion::TEQA;

}  // namespace texts_test
