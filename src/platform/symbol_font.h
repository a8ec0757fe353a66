// What the bytes of the two symbol fonts the markup names ("Symbol" and "MT Extra")
// show, as Unicode characters, so that any font holding those characters can stand in
// for them.
#pragma once

namespace platform {

// The standard encoding of the "Symbol" font: Greek letters, arrows, relations, the
// integral and bracket pieces. Bytes the font leaves empty show their cp1252 character.
char32_t SymbolFontToUnicode(unsigned char code);

// "MT Extra": the union, intersection, minus-plus and h-bar signs at "U", "I", "m" and
// "h"; any other byte shows its cp1252 character.
char32_t MtExtraToUnicode(unsigned char code);

}  // namespace platform
