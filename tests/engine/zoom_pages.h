// Pages of worksheet entries of one kind each (rings, fractions, branches, equations,
// plain text), more than a page holds, for comparing layouts at different zooms.
#pragma once

#include <string>
#include <vector>

namespace testing_support {

struct PaginaDeZoom {
    const char* nombre;
    std::string texto;
};

inline std::vector<PaginaDeZoom> PaginasDeZoom() {
    const std::vector<std::pair<const char*, std::string>> tipos = {
        {"rings", "Name the compound: #A6V(DSDSDS#R1(OH#R1)#R4(CH_3#R4)#A6V) and #BCH(#R2(NO_2#R2)#BCH) "
                  "or #A5I(&EC=SDSDS#R3(Cl#R3)#A5I)."},
        {"fractions", "The concentration c = #COC(n#N)(V#COC) = #COC(#COC(0.25#N)(2#COC) mol#N)(0.500 L#COC) "
                      "and &ro = #DDL(m#L)(V#DDL) with #SQR(#COC(a#N)(b#COC)#SQR)."},
        {"branches", "Name CH_3-#UDB(CSS#R1(CH_3#R1)#R2(Cl#R2)#UDB)-CH_2-#UDB(CDS#R1(O#R1)#R2(OH#R2)#UDB)-CH_3 "
                     "and CH_2&=CH-CH&#CH."},
        {"equations", "Balance #CEQ(2'2H_2 + O_2 = 2H_2O'#A21(g#A21)#A22(g#A22)#A23(l#A23)#CEQ) and "
                      "#CEQ(1'N_2 + 3H_2 == 2NH_3'#CEQ), #ATX(heat#T)(cat.#ATX)."},
        {"plain", "Write the formulas of sulfuric acid, H_2SO_4, of the iron(III) ion, Fe^3^+, and of calcium "
                  "hydroxide, Ca(OH)_2; &alfa &ars &beta, 6.022&E23 mol^-^1.&LF&LSAN=10:&+Ia)&-I ethanol&SP=40:CH_3-CH_2-OH&LSAN=0:"},
    };
    std::vector<PaginaDeZoom> r;
    for (const auto& [nombre, entrada] : tipos) {
        std::string t = "&+B&FN=Arial:Worksheet&FN=Times New Roman:&-B&LF&LF";
        for (int k = 1; k <= 30; ++k) {
            t += "#MARK=" + std::to_string(1000 + k).substr(1);
            t += "&BC=200;220;255:&FF=REC,20,5.5:&+B" + std::to_string(k) + ".&-B &BC=Blanco:&FF=REC,20,5.5:";
            t += entrada + "&LF&LF";
        }
        r.push_back({nombre, t});
    }
    return r;
}

}  // namespace testing_support
