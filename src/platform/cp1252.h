// Windows-1252, the 8-bit code page every text of the program is kept in, and its
// conversions to Unicode. The table is explicit so that neither the C locale nor
// Latin-1 guesses decide what a byte shows.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// The Unicode character a byte stands for. The five bytes cp1252 leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for the C1 control with the same value, so every
// byte has a character and converting back gives the same byte.
char32_t Cp1252ToUnicode(unsigned char byte);

// The byte for a Unicode character, or -1 when cp1252 has none.
int UnicodeToCp1252(char32_t c);

std::string Cp1252ToUtf8(std::string_view text);
std::u32string Cp1252ToUtf32(std::string_view text);

// Characters without a byte, and malformed UTF-8 sequences, become '?'.
std::string Utf8ToCp1252(std::string_view utf8);
std::string Utf32ToCp1252(std::u32string_view text);

// A path (as the file system holds it, UTF-8) named in a message, which is a text:
// characters cp1252 has no byte for show as '?'.
std::string PathAsText(std::string_view path);
// Appends PathAsText(path) to `text`. The text is never longer than the path's bytes:
// nothing is allocated when `text` has room for that many more.
void AppendPathAsText(std::string& text, std::string_view path);

}  // namespace platform
