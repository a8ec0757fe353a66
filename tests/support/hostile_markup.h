// Pages of hostile markup of about 100 KB: what a careless or malicious worksheet can
// hand the engine. Shared by the benchmark and the test that guards against a return to
// quadratic time.
#pragma once

#include <string>
#include <vector>

namespace testing_support {

struct PaginaHostil {
    const char* nombre;
    std::string texto;
};

inline std::vector<PaginaHostil> PaginasHostiles(size_t bytes = 100000) {
    std::vector<PaginaHostil> r;
    auto repite = [bytes](const std::string& pieza, const std::string& fin = {}) {
        std::string t;
        t.reserve(bytes + fin.size());
        while (t.size() + pieza.size() + fin.size() <= bytes) t += pieza;
        return t + fin;
    };
    // Fractions inside fractions, as deep as the text goes.
    {
        std::string abre, cierra;
        while (abre.size() + cierra.size() + 16 <= bytes) {
            abre += "#COC(";
            cierra += "#N)(y#COC)";
        }
        r.push_back({"deep_fractions", abre + "x" + cierra});
    }
    // Chemical equations of nine rows inside their last cells: every level looks for
    // all its cells in the whole rest of the text.
    {
        const std::string cabeza = "#CEQ(9'a + b + c + d = e + f + g + h'";
        std::string abre, cierra;
        while (abre.size() + cierra.size() + cabeza.size() + 20 <= bytes) {
            abre += cabeza + "#A99(";
            cierra += "#A99)#CEQ)";
        }
        r.push_back({"deep_equations", abre + "x" + cierra});
    }
    // Openers of every kind inside each other, none of them closed.
    r.push_back({"deep_unclosed_mix", repite("#SQR(#NES(()#TST(a#TS)(#ST1(#RWS(L#RW1(#A6V(#R1(")});
    r.push_back({"unmatched_openers", repite("#COC(", "#COC)")});
    r.push_back({"closers_without_openers", repite("#COC)")});
    // One long line of unmatched openers in the smallest font: many pieces on one page.
    r.push_back({"unmatched_openers_small_font", "&FS=1:" + repite("#COC(x ", "#COC)")});
    // Plain words in the smallest font: the most line pieces a page holds.
    r.push_back({"small_font_words", "&FS=1:" + repite("ab ")});
    // Short lines, each with a construct that never closes.
    r.push_back({"many_lines_unclosed", repite("#CEQ(2'A = B'#A21(x&LF")});
    return r;
}

}  // namespace testing_support
