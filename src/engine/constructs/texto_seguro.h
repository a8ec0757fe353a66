// Substring helpers that never read outside the text: markup comes from files and
// the clipboard, so a block may be shorter than its syntax promises.
#pragma once

#include <cstddef>
#include <string>

namespace engine::texto {

// Up to n characters from 0-based position desde; empty when desde is past the end.
inline std::string Subcadena(const std::string& s, std::size_t desde, std::size_t n = std::string::npos) {
    if (desde >= s.size()) return {};
    return s.substr(desde, n);
}

// The text without its first izq and last der characters (empty when it is shorter).
inline std::string SinExtremos(const std::string& s, std::size_t izq, std::size_t der) {
    if (s.size() <= izq + der) return {};
    return s.substr(izq, s.size() - izq - der);
}

// The text without leading and trailing spaces (only the space character, as the
// markup's authors write them).
inline std::string SinEspacios(const std::string& s) {
    const auto a = s.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    const auto b = s.find_last_not_of(' ');
    return s.substr(a, b - a + 1);
}

// The text without leading and trailing blanks of any kind (spaces, tabs, line ends).
inline std::string SinBlancos(const std::string& s) {
    const char* blancos = " \t\r\n";
    const auto a = s.find_first_not_of(blancos);
    if (a == std::string::npos) return {};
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
