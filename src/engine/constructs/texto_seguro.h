// Substring helpers that never read outside the text: markup comes from files and
// the clipboard, so a block may be shorter than its syntax promises. They see the part
// in place: a construct's texts are views into the page text, however deep it nests.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::texto {

// Up to n characters from 0-based position desde; empty when desde is past the end.
inline std::string_view Subcadena(std::string_view s, std::size_t desde, std::size_t n = std::string_view::npos) {
    if (desde >= s.size()) return {};
    return s.substr(desde, n);
}

// The text without its first izq and last der characters (empty when it is shorter).
inline std::string_view SinExtremos(std::string_view s, std::size_t izq, std::size_t der) {
    if (s.size() <= izq + der) return {};
    return s.substr(izq, s.size() - izq - der);
}

// The text without leading and trailing spaces (only the space character, as the
// markup's authors write them).
inline std::string_view SinEspacios(std::string_view s) {
    const auto a = s.find_first_not_of(' ');
    if (a == std::string_view::npos) return {};
    const auto b = s.find_last_not_of(' ');
    return s.substr(a, b - a + 1);
}

// The text without leading and trailing blanks of any kind (spaces, tabs, line ends).
inline std::string_view SinBlancos(std::string_view s) {
    const char* blancos = " \t\r\n";
    const auto a = s.find_first_not_of(blancos);
    if (a == std::string_view::npos) return {};
    const auto b = s.find_last_not_of(blancos);
    return s.substr(a, b - a + 1);
}

// Upper case of the ASCII letters only; other Windows-1252 bytes stay as they are.
inline std::string MayusculasAscii(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

}  // namespace engine::texto
