#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "platform/cp1252.h"
#include "platform/entity_table.h"
#include "platform/files.h"
#include "platform/symbol_font.h"

using namespace platform;

namespace {

std::string TodosLosBytes() {
    std::string s;
    for (int b = 0; b < 256; ++b) s += static_cast<char>(b);
    return s;
}

}  // namespace

TEST(Cp1252, EveryByteRoundTripsThroughUnicodeUtf8AndUtf32) {
    for (int b = 0; b < 256; ++b)
        EXPECT_EQ(UnicodeToCp1252(Cp1252ToUnicode(static_cast<unsigned char>(b))), b) << "byte " << b;
    const std::string todos = TodosLosBytes();
    EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(todos)), todos);
    EXPECT_EQ(Utf32ToCp1252(Cp1252ToUtf32(todos)), todos);
}

TEST(Cp1252, HighRangeFollowsTheWindowsTableNotLatin1) {
    const char32_t esperado[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    for (int i = 0; i < 32; ++i)
        EXPECT_EQ(Cp1252ToUnicode(static_cast<unsigned char>(0x80 + i)), esperado[i]) << "byte " << 0x80 + i;
    // Around the range the bytes are their own code points.
    EXPECT_EQ(Cp1252ToUnicode(0x7F), U'\x7F');
    EXPECT_EQ(Cp1252ToUnicode(0xA0), U'\xA0');
    EXPECT_EQ(Cp1252ToUnicode(0xD7), U'×');
    EXPECT_EQ(Cp1252ToUnicode(0xFF), U'ÿ');
    // The C1 controls that cp1252 uses for printable characters have no byte.
    EXPECT_EQ(UnicodeToCp1252(0x80), -1);
    EXPECT_EQ(UnicodeToCp1252(0x96), -1);
    EXPECT_EQ(UnicodeToCp1252(0x2013), 0x96);
}

TEST(Cp1252, Utf8ConversionsAndWhatCannotBeMapped) {
    struct Caso {
        const char* utf8;
        const char* cp1252;
    };
    const Caso casos[] = {
        {"H2SO4", "H2SO4"},
        {"–", "\x96"},              // en dash
        {"×10", "\xD7" "10"},
        {"€ ‰ Œ ž Ÿ", "\x80 \x89 \x8C \x9E \x9F"},
        {"Ácido sulfúrico", "\xC1" "cido sulf\xFA" "rico"},
        {"α→β", "???"},             // no cp1252 byte
        {"😀x", "?x"},              // four-byte sequence
        {"a\x80" "b", "a?b"},       // stray continuation byte
        {"a\xC3", "a?"},            // cut short at the end
        {"\xC3(", "?("},            // cut short by an ASCII byte, which is kept
        {"\xC0\xAF", "?"},          // overlong "/"
        {"\xED\xA0\x80", "?"},      // a surrogate
        {"\xF4\x90\x80\x80", "?"},  // past U+10FFFF
        {"\xFF", "?"},
    };
    for (const Caso& c : casos) EXPECT_EQ(Utf8ToCp1252(c.utf8), c.cp1252) << c.utf8;
    EXPECT_EQ(Cp1252ToUtf8("\x96\xD7\x80"), "–×€");
    EXPECT_EQ(Utf32ToCp1252(U"a\x2013\x3B1"), "a\x96?");
}

TEST(SymbolFonts, EveryEntityShowsItsCharacter) {
    for (const auto& e : entity_table::kEntidades) {
        const auto code = static_cast<unsigned char>(e.codigo);
        const char32_t c = e.mtExtra ? MtExtraToUnicode(code) : SymbolFontToUnicode(code);
        EXPECT_EQ(c, e.muestra) << "slot " << e.slot << " " << e.nombre;
    }
}

TEST(SymbolFonts, ConstructGlyphsAndOtherBytes) {
    EXPECT_EQ(SymbolFontToUnicode(172), U'←');
    EXPECT_EQ(SymbolFontToUnicode(174), U'→');
    EXPECT_EQ(SymbolFontToUnicode(242), U'∫');
    EXPECT_EQ(SymbolFontToUnicode(243), U'⌠');
    EXPECT_EQ(SymbolFontToUnicode(244), U'⎮');
    EXPECT_EQ(SymbolFontToUnicode(245), U'⌡');
    EXPECT_EQ(SymbolFontToUnicode('-'), U'−');  // the Symbol minus, not a hyphen
    EXPECT_EQ(SymbolFontToUnicode('1'), U'1');
    // Empty positions of the font show their cp1252 character.
    EXPECT_EQ(SymbolFontToUnicode(0x96), U'–');
    EXPECT_EQ(SymbolFontToUnicode(0xF0), U'ð');
    EXPECT_EQ(MtExtraToUnicode('A'), U'A');
}

