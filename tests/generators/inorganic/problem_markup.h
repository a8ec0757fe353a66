// Reads the items back out of the markup of an inorganic problem.
#pragma once

#include <string>
#include <vector>

namespace chemcheck {

struct MarkupItem {
    char label = 0;
    std::string column;  // the "&SP=..:" code in front of the item
    std::string text;
    bool endsLine = false;
};

// Splits a statement (after its header) or an answer into its items. Returns false
// when an item does not have the expected frame: the column code, then "&+B"
// (statement) or "&-I&+B" (answer), the label, ")&-B" and two blanks (statement) or
// one (answer), then the text, then "&LF" at the end of a line.
bool SplitItems(const std::string& markup, bool answer, std::vector<MarkupItem>& items, std::string& error);

// Splits a names text ("a,  b,  c") into its names.
std::vector<std::string> SplitNames(const std::string& text);

}  // namespace chemcheck
