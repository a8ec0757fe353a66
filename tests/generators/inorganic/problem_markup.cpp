#include "generators/inorganic/problem_markup.h"

#include <algorithm>

namespace chemcheck {

bool SplitItems(const std::string& markup, bool answer, std::vector<MarkupItem>& items, std::string& error) {
    items.clear();
    const std::string open = answer ? "&-I&+B" : "&+B";
    const std::string close = answer ? ")&-B " : ")&-B  ";
    std::size_t pos = 0;
    while (pos < markup.size()) {
        if (markup.compare(pos, 4, "&SP=") != 0) {
            error = "item does not start with a column code at " + std::to_string(pos);
            return false;
        }
        MarkupItem item;
        std::size_t colon = markup.find(':', pos);
        if (colon == std::string::npos) {
            error = "unterminated column code";
            return false;
        }
        item.column = markup.substr(pos, colon + 1 - pos);
        pos = colon + 1;
        if (markup.compare(pos, open.size(), open) != 0) {
            error = "no bold label after " + item.column;
            return false;
        }
        pos += open.size();
        item.label = markup[pos++];
        if (markup.compare(pos, close.size(), close) != 0) {
            error = "label not closed by \")&-B\" and its blanks";
            return false;
        }
        pos += close.size();
        // The text runs to the next column or line end; it may hold size codes.
        std::size_t next = std::min(markup.find("&SP=", pos), markup.find("&LF", pos));
        if (next == std::string::npos) next = markup.size();
        item.text = markup.substr(pos, next - pos);
        pos = next;
        if (markup.compare(pos, 3, "&LF") == 0) {
            item.endsLine = true;
            pos += 3;
        }
        if (item.text.empty() || item.text.front() == ' ') {
            error = "empty or misaligned text of item " + std::string(1, item.label);
            return false;
        }
        items.push_back(item);
    }
    return true;
}

std::vector<std::string> SplitNames(const std::string& text) {
    std::vector<std::string> names;
    std::size_t start = 0;
    for (;;) {
        std::size_t at = text.find(",  ", start);
        names.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) break;
        start = at + 3;
    }
    return names;
}

}  // namespace chemcheck
