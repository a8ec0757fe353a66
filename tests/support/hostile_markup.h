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

// Short pages whose sizes and positions lie far beyond any sheet, on either side, or
// overflow to infinity: rectangles, tab stops that carry the pen far off (and what is
// drawn there afterwards: text, bonds, fraction bars, marks, rings), pictures and their
// placeholders, fonts. "P.PNG" names a picture the caller may provide.
inline std::vector<PaginaHostil> PaginasDesmedidas() {
    return {
        {"rectangle_huge", "&BC=Rojo:&FF=REC,1e308,1e308:x"},
        {"rectangle_huge_negative", "&BC=Rojo:&FF=REC,-1e308,-1e308:x"},
        {"rectangle_infinite", "&BC=Rojo:&FF=REC,1e999,-1e999:x"},
        {"rectangle_far_beyond_32_bits", "&BC=Rojo:&FF=REC,1e12,-1e12:x&FF=REC,0,1e12:&FF=REC,1e12,0:"},
        {"tab_far_left_text_and_bonds", "a&SP=-1e12:xyz&=&#&Q C-C&LFb&SP=-1e308:xyz&=&#&Q"},
        {"tab_far_right_in_fraction", "#COC(&SP=1e12:x&=#N)(y#COC)&LF#COC(&SP=1e308:x#N)(y&SP=-1e308:z#COC)"},
        {"tab_far_in_marks", "#UDL(&SP=1e12:x#UDL) #SEG(&SP=-1e12:x#SEG) #ARC(&SP=1e308:AB#ARC) #VEC(&SP=-1e308:v#VEC)"},
        {"tab_far_in_radical_and_delimiters", "#SQR(&SP=1e12:x#SQR) #NES((&SP=-1e12:x)#NES)"},
        {"tab_far_ring", "&SP=-1e12:#BCV(SSSSSS#BCV)&LF&SP=-1e308:#A5V(XXXXX#A5V)"},
        {"tab_far_equation", "#CEQ(2'A = B'#A21(&SP=1e12:x#A21)#CEQ)"},
        {"tab_far_picture", "&SP=-1e12:#IMG(DXMM=20:DYMM=20:MARCO 'P.PNG'#IMG)"},
        // A kilometre, the largest size a picture may ask for.
        {"picture_huge", "#IMG(DXMM=1e6:DYMM=20:DIST MARCO 'P.PNG'#IMG)"},
        {"picture_huge_mirrored", "#IMG(DXMM=-1e6:DYMM=-1e6:DIST 'P.PNG'#IMG)"},
        {"placeholder_huge", "#IMG(DXMM=1e6:DYMM=-1e6:MARCO 'MISSING.PNG'#IMG)"},
        {"placeholder_infinite", "#IMG(DXMM=1e999:DYMM=1e999:'MISSING.PNG'#IMG)"},
        {"font_huge", "&FS=1e308:x#COC(a#N)(b#COC)&FS=-1e308:y&FS=1e999:z"},
    };
}

}  // namespace testing_support
