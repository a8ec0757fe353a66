// Alkenes and alkynes: linear and branched alkenes, alkynes, dienes, trienes and enynes,
// and four halogenated compounds in their fluoro, chloro, bromo and iodo forms.
//
// Structures are condensed formulas on one line, main chain left to right, with "-",
// "&=" and "&#" bonds; the longest chains write their ethyl and propyl ends without
// bond signs ("CH_2CH_3") so that they fit their half of the line. A carbon with branches is a vertical-branch construct in the
// chain, followed by its "H" when it still has one. Neighbouring branches alternate
// above and below the chain; where a long branch would still reach over its
// neighbour's, it is written leftwards with its left text, its carbon over the chain.
//
// A name too long for its half of the answer line is written at 11 points
// ("&FS=11:" .. "&FS=12:"), so that it ends before the second item's label.
#include "generators/organic/families.h"
#include "generators/working_state.h"

namespace generators {

namespace {

CompoundTable Table() {
    CompoundTable rows = {
        {"H_2C&=CH_2", "Ethene or ethylene"},  // 1
        {"HC&#CH", "Ethyne or acetylene"},  // 2
        {"CH_2&=CH-CH_3", "Propene"},  // 3
        {"CH_2&=CH-CH_2-CH_3", "1-butene"},  // 4
        {"CH_3-CH&=CH-CH_3", "2-butene"},  // 5
        {"CH_2&=CH-CH_2-#UDB(CSX#R1(CH_3#R1)#UDB)H-#UDB(CXS#R2(CH_3#R2)#UDB)H-CH_2CH_3", "4,5-dimethyl-1-heptene"},  // 6
        {"CH_3-CH&=#UDB(CSX#R1(CH_2-CH_3#R1)#UDB)-CH_2-CH_2-#UDB(CSX#R1(CH_3#R1)#UDB)H-CH_3", "3-ethyl-6-methyl-2-heptene"},  // 7
        {"CH_3CH_2CH&=CH-#UDB(CSX#R1(CH_2-CH_3#R1)#UDB)H-CH_2CH_2CH_3", "5-ethyl-3-octene"},  // 8
        {"CH_3-CH_2-CH&=CH-#UDB(CSX#R1(CH_3#R1)#UDB)H-#UDB(CXS#R2(CH_3#R2)#UDB)H-CH_3", "5,6-dimethyl-3-heptene"},  // 9
        {"HC&#C-CH_3", "Propyne"},  // 10
        {"HC&#C-CH_2-CH_3", "1-butyne"},  // 11
        {"CH_3-C&#C-CH_3", "2-butyne"},  // 12
        {"HC&#C-#UDB(CSX#R1(CH_2-CH_2-CH_3#R1)#UDB)H-CH_2-C&#C-CH_3", "3-propyl-1,5-heptadiyne"},  // 13
        {"HC&#C-CH&=CH_2", "1-buten-3-yne"},  // 14
        {"CH_2&=CH-CH_2-CH_2-#UDB(CSX#R1(CH_3#R1)#UDB)H-CH_3", "5-methyl-1-hexene"},  // 15
        {"CH_3CH_2-CH&=C&=#UDB(CSX#R1(CH_3#R1)#UDB)-CH_2CH_3", "3-methyl-3,4-heptadiene"},  // 16
        {"CH_2&=CH-#UDB(CSX#R1(CH_2-CH_3#R1)#UDB)H-CH_2-CH&=CH_2", "3-ethyl-1,5-hexadiene"},  // 17
        {"CH_3-CH&=CH-#UDB(CSX#R1(CH_3#R1)#UDB)H-#UDB(CXS#R2(CH_3#R2)#UDB)H-CH_3", "4,5-dimethyl-2-hexene"},  // 18
        {"CH_3-CH&=#UDB(CSX#R1(CH_3#R1)#UDB)-#UDB(CXS#R2(CH_3#R2)#UDB)H-CH_2-CH_3", "3,4-dimethyl-2-hexene"},  // 19
        {"CH_2&=CH-CH_2-#UDB(CSX#R1(CH_3#R1)#UDB)H-CH_3", "4-methyl-1-pentene"},  // 20
        {"CH_2&=CH-#UDB(CSX#R1(CH_2-CH_3#R1)#UDB)H-#UDB(CXS#R2(CH_3#R2)#UDB)H-CH_3", "3-ethyl-4-methyl-1-pentene"},  // 21
        {"CH_3-CH&=CH-#UDB(CSX#R1(CH_2-CH_3#R1)#UDB)H-#UDB(CXS#R2(CH_3#R2)#UDB)H-CH_3", "4-ethyl-5-methyl-2-hexene"},  // 22
        {"CH_2&=CH-#UDB(CSX#R1(#LP(H_3#LP)C#R1)#UDB)H-#UDB(CSS#R1(CH_3#R1)#R2(CH_3#R2)#UDB)-CH_3", "3,4,4-trimethyl-1-pentene"},  // 23
        {"CH_3-#UDB(CSX#R1(#LP(H_3#LP)C#R1)#UDB)&=#UDB(CSX#R1(CH_3#R1)#UDB)-CH_3", "2,3-dimethyl-2-butene"},  // 24
        {"CH_3-CH&=#UDB(CSX#R1(CH_3#R1)#UDB)-CH_2-#UDB(CSX#R1(CH_3#R1)#UDB)H-CH_3", "3,5-dimethyl-2-hexene"},  // 25
        {"CH_2&=#UDB(CSX#R1(CH_2-CH_3#R1)#UDB)-#UDB(CXS#R2(CH_3#R2)#UDB)&=C&=CH-CH_3", "&FS=11:2-ethyl-3-methyl-1,3,4-hexatriene&FS=12:"},  // 26
        {"CH_2&=CH-#UDB(CSS#R1(CH_2-CH_3#R1)#R2(CH_2-CH_3#R2)#UDB)-CH&=CH-CH_3", "3,3-diethyl-1,4-hexadiene"},  // 27
        {"CH_2&=CH-#UDB(CSX#R1(CH_3#R1)#UDB)H-CH&=CH_2", "3-methyl-1,4-pentadiene"},  // 28
        {"CH_2&=C&=CH-#UDB(CSX#R1(CH_2-CH_3#R1)#UDB)H-#UDB(CXS#R2(CH_3#R2)#UDB)H-CH_3", "4-ethyl-5-methyl-1,2-hexadiene"},  // 29
        {"CH_3-#UDB(CSX#R1(CH_3#R1)#UDB)&=CH-#UDB(CSX#R1(CH_2-CH_3#R1)#UDB)&=CH-CH_3", "4-ethyl-2-methyl-2,4-hexadiene"},  // 30
        {"CH_2&=CH-#UDB(CSS#R1(CH_2-CH_3#R1)#R2(CH_3#R2)#UDB)-C&#CH", "&FS=11:3-ethyl-3-methyl-1-penten-4-yne&FS=12:"},  // 31
        {"CH_3-#UDB(CDX#R1(CH-CH_3#R1)#UDB)-#UDB(CXS#R2(#LP(CH_3-#LP)CH-C&#CH#R2)#UDB)H-CH_2-CH_3",
         "&FS=10:4-ethyl-3,5-dimethyl-5-hepten-1-yne&FS=12:"},  // 32
        {"CH_2&=#UDB(CSX#R1(CH_3#R1)#UDB)-#UDB(CXS#R2(CH_2-CH_3#R2)#UDB)H-CH&=CH_2", "3-ethyl-2-methyl-1,4-pentadiene"},  // 33
        {"HC&#C-C&#C-#UDB(CSS#R1(CH_3#R1)#R2(CH_3#R2)#UDB)-CH&=CH_2", "&FS=11:5,5-dimethyl-6-heptene-1,3-diyne&FS=12:"},  // 34
        {"CH_2&=#UDB(CSX#R1(CH_3#R1)#UDB)-#UDB(CXS#R2(CH_3#R2)#UDB)&=#UDB(CSX#R1(CH_2-CH_3#R1)#UDB)-C&#CH",
         "&FS=9:4-ethyl-2,3-dimethyl-1,3-hexadien-5-yne&FS=12:"},  // 35
        {"CH_3-CH&=#UDB(CSX#R1(CH_3#R1)#UDB)-#UDB(CXS#R2(CH_3#R2)#UDB)H-#UDB(CSX#R1(CH_3#R1)#UDB)&=CH-CH_3", "3,4,5-trimethyl-2,5-heptadiene"},  // 36
        {"CH_2&=C&=CH_2", "Propadiene"},  // 37
        {"H_2C&=C&=C&=CH_2", "Butatriene"},  // 38
        {"CH_2&=#UDB(CSX#R1(CH_3#R1)#UDB)-CH_3", "Methylpropene"},  // 39
        {"HC&#C-#UDB(CSX#R1(CH_3#R1)#UDB)&=CH_2", "2-methyl-1-buten-3-yne"},  // 40
        {"HC&#C-#UDB(CSS#R1(CH_3#R1)#R2(CH_3#R2)#UDB)-CH_3", "Dimethylbutyne"},  // 41
        {"CH_2&=CH-#UDB(CSS#R1(CH_3#R1)#R2(CH_3#R2)#UDB)-CH_2-CH_3", "3,3-dimethyl-1-pentene"},  // 42
        {"CH_2&=CH-#UDB(CSS#R1(CH_3#R1)#R2(CH_3#R2)#UDB)-CH&=CH_2", "3,3-dimethyl-1,4-pentadiene"},  // 43
        {"CH_2&=#UDB(CSX#R1(#LP(CH_3-#LP)CH_2#R1)#UDB)-#UDB(CXS#R2(CH_3#R2)#UDB)H-#UDB(CSX#R1(CH_3#R1)#UDB)H-CH&=CH_2",
         "&FS=11:2-ethyl-3,4-dimethyl-1,5-hexadiene&FS=12:"},  // 44
        {"CH_2&=C&=#UDB(CSX#R1(CH_3#R1)#UDB)-CH_2-#UDB(CSX#R1(CH_3#R1)#UDB)&=CH_2", "3,5-dimethyl-1,2,5-hexatriene"},  // 45
    };
    // Each halogen template becomes its fluoro, chloro, bromo and iodo rows in its place.
    const CompoundRow templates[] = {
        {"CH_3-#UDB(CSX#R1([HAL]#R1)#UDB)H-CH&=CH_2", "3-[HAL]-1-butene"},  // 46-49
        {"CH_2&=CH-#UDB(CSX#R1([HAL]#R1)#UDB)H-CH_2-#UDB(CSX#R1(CH_3#R1)#UDB)H-CH_3", "3-[HAL]-5-methyl-1-hexene"},  // 50-53
        {"CH_2&=#UDB(CSX#R1(CH_3#R1)#UDB)-CH_2[HAL]", "3-[HAL]-2-methyl-1-propene"},  // 54-57
        {"HC&#C-CH&=C[HAL]_2", "1,1-di[HAL]-1-buten-3-yne"},  // 58-61
    };
    for (const CompoundRow& t : templates) {
        rows.push_back(t);
        ExpandHalogens(rows);
    }
    return rows;
}

}  // namespace

CompoundTable AlkenesAlkynesRows() { return Table(); }

void GenAlkenesAlkynes(const std::string& mode) {
    const int n = ItemCount(State().NumItems, 20);
    // Built once: the table is made of constants and never changes.
    static const CompoundTable rows = Table();
    const std::vector<int> picked = PickRows(n, static_cast<int>(rows.size()));
    WriteItems(mode, rows, picked);
}

}  // namespace generators
