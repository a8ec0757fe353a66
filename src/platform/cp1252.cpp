#include "platform/cp1252.h"

#include <array>

namespace platform {

namespace {

// 0x80..0x9F: the only range where cp1252 differs from the first 256 code points.
constexpr std::array<char32_t, 32> kAltos = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

void AnadeUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

char ByteOrQuestion(char32_t c) {
    int b = UnicodeToCp1252(c);
    return static_cast<char>(b < 0 ? '?' : b);
}

}  // namespace

char32_t Cp1252ToUnicode(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F) return kAltos[byte - 0x80];
    return byte;
}

int UnicodeToCp1252(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
    for (size_t i = 0; i < kAltos.size(); ++i)
        if (kAltos[i] == c) return static_cast<int>(0x80 + i);
    return -1;
}

std::string Cp1252ToUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 4);
    for (char ch : text) AnadeUtf8(out, Cp1252ToUnicode(static_cast<unsigned char>(ch)));
    return out;
}

std::u32string Cp1252ToUtf32(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    for (char ch : text) out += Cp1252ToUnicode(static_cast<unsigned char>(ch));
    return out;
}

namespace {

// Appends the text of UTF-8 bytes, one byte at most for each byte read.
void AnadeUtf8ComoCp1252(std::string& out, std::string_view s) {
    size_t i = 0;
    while (i < s.size()) {
        unsigned char b = static_cast<unsigned char>(s[i]);
        int n = 0;
        char32_t c = 0;
        char32_t minimo = 0;
        if (b < 0x80) { out += static_cast<char>(b); ++i; continue; }
        if ((b & 0xE0) == 0xC0) { n = 1; c = b & 0x1F; minimo = 0x80; }
        else if ((b & 0xF0) == 0xE0) { n = 2; c = b & 0x0F; minimo = 0x800; }
        else if ((b & 0xF8) == 0xF0) { n = 3; c = b & 0x07; minimo = 0x10000; }
        else { out += '?'; ++i; continue; }  // a stray continuation byte or 0xF8..0xFF
        size_t j = i + 1;
        bool ok = true;
        for (int k = 0; k < n; ++k, ++j) {
            if (j >= s.size() || (static_cast<unsigned char>(s[j]) & 0xC0) != 0x80) { ok = false; break; }
            c = (c << 6) | (static_cast<unsigned char>(s[j]) & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not characters.
        if (!ok || c < minimo || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
            // One '?' for the bad sequence; a byte that broke it off starts afresh.
            out += '?';
            i = j;
            continue;
        }
        out += ByteOrQuestion(c);
        i = j;
    }
}

}  // namespace

std::string Utf8ToCp1252(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    AnadeUtf8ComoCp1252(out, s);
    return out;
}

std::string Utf32ToCp1252(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text) out += ByteOrQuestion(c);
    return out;
}

std::string PathAsText(std::string_view path) { return Utf8ToCp1252(path); }

void AppendPathAsText(std::string& text, std::string_view path) { AnadeUtf8ComoCp1252(text, path); }

}  // namespace platform
