// Alkanes: 55 linear and branched alkanes from methane to branched octanes.
//
// Structures are condensed formulas on one line, main chain left to right. A carbon
// with branches is a vertical-branch construct standing in the chain, followed by its
// "H" when tertiary. A branch group written right to left ("H_3C", "CH_3-CH_2") puts
// the part before its bonding carbon into the construct's left text, so its carbon
// stands over the branch atom. No two groups overlap: neighbouring branches alternate
// above and below the chain, or the left one is written leftwards so that only its
// bonding "C" stands over the chain. Chains of seven groups or more write their
// unbranched ends without bonds ("CH_3CH_2-"), so that the formula stays within its half
// of the line; the longest octanes join those ends to their branch carbons without a
// bond too ("CH_3CH_2CH_2CH(..)"), so that they end 2 mm before the next item's label.
#include "generators/organic/families.h"
#include "generators/working_state.h"

namespace generators {

namespace {

const CompoundTable& Table() {
    static const CompoundTable rows = {
        {"CH_4", "Methane"},  // 1
        {"CH_3-CH_3", "Ethane"},  // 2
        {"CH_3-CH_2-CH_3", "Propane"},  // 3
        {"CH_3-CH_2-CH_2-CH_3", "Butane"},  // 4
        {"CH_3-CH_2-CH_2-CH_2-CH_3", "Pentane"},  // 5
        {"CH_3-CH_2-CH_2-CH_2-CH_2-CH_3", "Hexane"},  // 6
        {"CH_3CH_2CH_2CH_2CH_2CH_2CH_3", "Heptane"},  // 7
        {"CH_3CH_2CH_2CH_2CH_2CH_2CH_2CH_3", "Octane"},  // 8
        {"CH_3-#UDB(CSX#R1(CH_3#R1)#UDB)H-CH_3", "Methylpropane or isobutane"},  // 9
        {"CH_3-#UDB(CSS#R1(CH_3#R1)#R2(CH_3#R2)#UDB)-CH_3", "Dimethylpropane or neopentane"},  // 10
        {"CH_3-#UDB(CSX#R1(CH_3#R1)#UDB)H-CH_2-CH_3", "Methylbutane or isopentane"},  // 11
        {"CH_3-#UDB(CSS#R1(CH_3#R1)#R2(CH_3#R2)#UDB)-CH_2-CH_3", "2,2-dimethylbutane"},  // 12
        {"CH_3-#UDB(CSX#R1(CH_3#R1)#UDB)H-#UDB(CXS#R2(CH_3#R2)#UDB)H-CH_3", "2,3-dimethylbutane"},  // 13
        {"CH_3-#UDB(CSS#R1(#LP(H_3#LP)C#R1)#R2(CH_3#R2)#UDB)-#UDB(CSX#R1(CH_3#R1)#UDB)H-CH_3", "2,2,3-trimethylbutane"},  // 14
        {"CH_3-#UDB(CSS#R1(#LP(H_3#LP)C#R1)#R2(#LP(H_3#LP)C#R2)#UDB)-#UDB(CSS#R1(CH_3#R1)#R2(CH_3#R2)#UDB)-CH_3", "Tetramethylbutane"},  // 15
        {"CH_3-#UDB(CSX#R1(CH_3#R1)#UDB)H-CH_2-CH_2-CH_3", "2-methylpentane"},  // 16
        {"CH_3-CH_2-#UDB(CSX#R1(CH_3#R1)#UDB)H-CH_2-CH_3", "3-methylpentane"},  // 17
        {"CH_3-CH_2-#UDB(CSX#R1(CH_2-CH_3#R1)#UDB)H-CH_2-CH_3", "Ethylpentane"},  // 18
        {"CH_3-CH_2-#UDB(CSS#R1(CH_2-CH_3#R1)#R2(CH_2-CH_3#R2)#UDB)-CH_2-CH_3", "Diethylpentane"},  // 19
        {"CH_3-#UDB(CSS#R1(CH_3#R1)#R2(CH_3#R2)#UDB)-CH_2-CH_2-CH_3", "2,2-dimethylpentane"},  // 20
        {"CH_3-#UDB(CSX#R1(CH_3#R1)#UDB)H-#UDB(CXS#R2(CH_3#R2)#UDB)H-CH_2-CH_3", "2,3-dimethylpentane"},  // 21
        {"CH_3-#UDB(CSX#R1(CH_3#R1)#UDB)H-#UDB(CXS#R2(CH_2-CH_3#R2)#UDB)H-CH_2-CH_3", "3-ethyl-2-methylpentane"},  // 22
        {"CH_3-#UDB(CSX#R1(CH_3#R1)#UDB)H-#UDB(CXS#R2(CH_2-CH_3#R2)#UDB)H-CH_2-CH_2-CH_3", "3-ethyl-2-methylhexane"},  // 23
        {"CH_3-#UDB(CSX#R1(CH_3#R1)#UDB)H-#UDB(CXS#R2(CH_2-CH_3#R2)#UDB)H-CH_2CH_2CH_2CH_3", "3-ethyl-2-methylheptane"},  // 24
        {"CH_3-#UDB(CSX#R1(CH_3#R1)#UDB)H-CH_2-#UDB(CSX#R1(CH_3#R1)#UDB)H-CH_3", "2,4-dimethylpentane"},  // 25
        {"CH_3-#UDB(CSX#R1(CH_3#R1)#UDB)H-CH_2-#UDB(CSX#R1(CH_3#R1)#UDB)H-CH_2-CH_3", "2,4-dimethylhexane"},  // 26
        {"CH_3-#UDB(CSX#R1(CH_3#R1)#UDB)H-CH_2-#UDB(CSX#R1(CH_3#R1)#UDB)H-CH_2CH_2CH_3", "2,4-dimethylheptane"},  // 27
        {"CH_3-CH_2-#UDB(CSS#R1(CH_2-CH_3#R1)#R2(CH_3#R2)#UDB)-CH_2-CH_3", "3-ethyl-3-methylpentane"},  // 28
        {"CH_3-CH_2-#UDB(CSS#R1(CH_2-CH_3#R1)#R2(CH_3#R2)#UDB)-CH_2-CH_2-CH_3", "3-ethyl-3-methylhexane"},  // 29
        {"CH_3CH_2-#UDB(CSS#R1(CH_2-CH_3#R1)#R2(CH_3#R2)#UDB)-CH_2CH_2CH_2CH_3", "3-ethyl-3-methylheptane"},  // 30
        {"CH_3-#UDB(CSX#R1(#LP(H_3#LP)C#R1)#UDB)H-#UDB(CSS#R1(CH_2-CH_3#R1)#R2(CH_3#R2)#UDB)-CH_2-CH_3", "3-ethyl-2,3-dimethylpentane"},  // 31
        {"CH_3-#UDB(CSX#R1(#LP(H_3#LP)C#R1)#UDB)H-#UDB(CSS#R1(CH_2-CH_3#R1)#R2(CH_3#R2)#UDB)-CH_2-CH_2-CH_3", "3-ethyl-2,3-dimethylhexane"},  // 32
        {"CH_3-#UDB(CSX#R1(#LP(H_3#LP)C#R1)#UDB)H-#UDB(CSS#R1(CH_2-CH_3#R1)#R2(CH_3#R2)#UDB)-CH_2CH_2CH_2CH_3", "3-ethyl-2,3-dimethylheptane"},  // 33
        {"CH_3-#UDB(CSX#R1(CH_3#R1)#UDB)H-#UDB(CXS#R2(CH_3#R2)#UDB)H-#UDB(CSX#R1(CH_3#R1)#UDB)H-CH_3", "2,3,4-trimethylpentane"},  // 34
        {"CH_3-#UDB(CSX#R1(CH_3#R1)#UDB)H-#UDB(CXS#R2(CH_3#R2)#UDB)H-#UDB(CSX#R1(CH_3#R1)#UDB)H-CH_2-CH_3", "2,3,4-trimethylhexane"},  // 35
        {"CH_3-#UDB(CSX#R1(CH_3#R1)#UDB)H-#UDB(CXS#R2(CH_3#R2)#UDB)H-#UDB(CSX#R1(CH_3#R1)#UDB)H-CH_2CH_2CH_3", "2,3,4-trimethylheptane"},  // 36
        {"CH_3-#UDB(CSX#R1(CH_3#R1)#UDB)H-#UDB(CXS#R2(#LP(CH_3-#LP)CH_2#R2)#UDB)H-#UDB(CSX#R1(CH_3#R1)#UDB)H-#UDB(CXS#R2(CH_3#R2)#UDB)H-CH_3", "3-ethyl-2,4,5-trimethylhexane"},  // 37
        {"CH_3-CH_2-#UDB(CSS#R1(CH_2-CH_3#R1)#R2(#LP(H_3#LP)C#R2)#UDB)-#UDB(CXS#R2(CH_2-CH_3#R2)#UDB)H-CH_2-CH_3", "3,4-diethyl-3-methylhexane"},  // 38
        {"CH_3-#UDB(CSS#R1(CH_3#R1)#R2(CH_3#R2)#UDB)-CH_2-CH_2-#UDB(CSS#R1(CH_3#R1)#R2(CH_3#R2)#UDB)-CH_2CH_3", "2,2,5,5-tetramethylheptane"},  // 39
        {"CH_3-#UDB(CSX#R1(CH_3#R1)#UDB)H-CH_2-#UDB(CSX#R1(CH_3#R1)#UDB)H-#UDB(CXS#R2(CH_3#R2)#UDB)H-CH_2CH_3", "2,4,5-trimethylheptane"},  // 40
        {"CH_3-#UDB(CSX#R1(CH_2-CH_3#R1)#UDB)H-#UDB(CXS#R2(#LP(H_3#LP)C#R2)#UDB)H-#UDB(CXS#R2(CH_3#R2)#UDB)H-CH_3", "2,3,4-trimethylhexane"},  // 41
        {"CH_3CH_2-#UDB(CSX#R1(CH_3#R1)#UDB)H-#UDB(CXS#R2(CH_2-CH_3#R2)#UDB)H-CH_2CH_2CH_3", "4-ethyl-3-methylheptane"},  // 42
        {"CH_3-#UDB(CSX#R1(CH_3#R1)#UDB)H-CH_2-#UDB(CSS#R1(CH_2-CH_3#R1)#R2(CH_3#R2)#UDB)-CH_2CH_2CH_3", "4-ethyl-2,4-dimethylheptane"},  // 43
        {"CH_3-#UDB(CSX#R1(CH_3#R1)#UDB)H-CH_2-#UDB(CSX#R1(CH_2-CH_2-CH_3#R1)#UDB)H-#UDB(CXS#R2(CH_2-CH_3#R2)#UDB)H-CH_2CH_3", "&FS=11:5-ethyl-2-methyl-4-propylheptane&FS=12:"},  // 44
        {"CH_3CH_2-#UDB(CSS#R1(CH_3#R1)#R2(CH_3#R2)#UDB)-CH_2-#UDB(CSX#R1(CH_3#R1)#UDB)H-CH_2CH_3", "3,3,5-trimethylheptane"},  // 45
        {"CH_3CH_2CH_2#UDB(CSX#R1(CH_2-CH_3#R1)#UDB)H-#UDB(CXS#R2(CH_3#R2)#UDB)HCH_2CH_2CH_3", "4-ethyl-5-methyloctane"},  // 46
        {"CH_3CH_2CH_2#UDB(CSX#R1(CH_3#R1)#UDB)H-#UDB(CXS#R2(CH_2-CH_2-CH_3#R2)#UDB)HCH_2CH_2CH_3", "4-methyl-5-propyloctane"},  // 47
        {"CH_3CH_2#UDB(CSS#R1(#LP(CH_3-#LP)CH_2#R1)#R2(CH_3#R2)#UDB)-CH_2-#UDB(CSX#R1(CH_3#R1)#UDB)H-#UDB(CXS#R2(CH_3#R2)#UDB)HCH_2CH_3", "3-ethyl-3,5,6-trimethyloctane"},  // 48
        {"CH_3-CH_2-#UDB(CSX#R1(#LP(H_3C-#LP)CH-CH_3#R1)#UDB)H-CH_2-CH_2-CH_3", "3-ethyl-2-methylhexane"},  // 49
        {"CH_3-#UDB(CSX#R1(CH_2-CH_3#R1)#UDB)H-#UDB(CXS#R2(CH_3#R2)#UDB)H-CH_3", "2,3-dimethylpentane"},  // 50
        {"CH_3CH_2-#UDB(CSS#R1(#LP(H_3#LP)C#R1)#R2(CH_3#R2)#UDB)-#UDB(CSX#R1(CH_2-CH_3#R1)#UDB)H-CH_2CH_2CH_3", "4-ethyl-3,3-dimethylheptane"},  // 51
        {"CH_3-CH_2-#UDB(CSS#R1(#LP(H_3#LP)C#R1)#R2(CH_3#R2)#UDB)-#UDB(CSX#R1(CH_2-CH_3#R1)#UDB)H-CH_2-CH_3", "4-ethyl-3,3-dimethylhexane"},  // 52
        {"CH_3CH_2-#UDB(CSS#R1(#LP(H_3#LP)C#R1)#R2(#LP(H_3#LP)C#R2)#UDB)-#UDB(CSS#R1(CH_2-CH_3#R1)#R2(CH_3#R2)#UDB)-CH_2CH_2CH_3", "4-ethyl-3,3,4-trimethylheptane"},  // 53
        {"CH_3-CH_2-#UDB(CSS#R1(#LP(H_3#LP)C#R1)#R2(#LP(H_3#LP)C#R2)#UDB)-#UDB(CSS#R1(CH_2-CH_3#R1)#R2(CH_3#R2)#UDB)-CH_2-CH_3", "3-ethyl-3,4,4-trimethylhexane"},  // 54 (numbered from the right)
        {"CH_3-#UDB(CSX#R1(CH_3#R1)#UDB)H-#UDB(CXS#R2(CH_3#R2)#UDB)H-#UDB(CSX#R1(CH_2-CH_3#R1)#UDB)H-#UDB(CXS#R2(CH_3#R2)#UDB)H-CH_2CH_3", "4-ethyl-2,3,5-trimethylheptane"},  // 55
    };
    return rows;
}

}  // namespace

CompoundTable AlkanesRows() { return Table(); }

void GenAlkanes(const std::string& mode) {
    const int n = ItemCount(State().NumItems, 20);
    const CompoundTable& rows = Table();
    const std::vector<int> picked = PickRows(n, static_cast<int>(rows.size()));
    WriteItems(mode, rows, picked);
}

}  // namespace generators
