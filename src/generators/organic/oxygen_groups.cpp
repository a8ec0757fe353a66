// Oxygen functional groups: carboxylic acids, aldehydes, ketones, alcohols, esters,
// phenols, ethers and compounds with two groups, drawn by groups so that the items of a
// problem run through the families in table order.
//
// The table is written in five sections; the templates of each section are expanded
// as soon as the section is added, so its expanded rows follow its literal rows and
// come before the next section (the group ends below count on that order).
//
// Drawing conventions: acids end in "COOH"; aldehydes, ketones and esters show the
// carbonyl as a vertical branch holding the "O"; alcohols write "OH" after their carbon
// (a secondary alcohol carries it as a branch); rings are ring constructs, written "I"
// (a vertex pointing left) when a bond reaches them from the left and "D" when the bond
// leaves them to the right; the compounds with two groups are written fully condensed.
#include <vector>

#include "generators/organic/families.h"
#include "generators/working_state.h"

namespace generators {

namespace {

// Last row of each group: acids, aldehydes, ketones, alcohols, esters, phenols, ethers,
// two groups.
const std::vector<int> kGroupEnd = {0, 10, 18, 27, 37, 75, 87, 105, 115};

constexpr int kMaxItems = 20;

// A carbonyl carbon with its oxygen drawn above it.
#define CO_UP "#UDB(CDX#R1(O#R1)#UDB)"
// A CH carrying an OH above it.
#define CHOH_UP "#UDB(CSX#R1(OH#R1)#UDB)H"

void AddSection(CompoundTable& table, const CompoundTable& section) {
    table.insert(table.end(), section.begin(), section.end());
    ExpandTemplates(table);
}

}  // namespace

CompoundTable OxygenGroupsRows() {
    CompoundTable t;
    t.reserve(115);

    // Acids and aldehydes.
    AddSection(t, {
        {"HCOOH", "Methanoic / formic acid"},
        {"CH_3-COOH", "Ethanoic / acetic acid"},
        {"CH_3-CH_2-COOH", "Propanoic / propionic acid"},
        {"CH_3-CH_2-CH_2-COOH", "Butanoic / butyric acid"},
        {"CH_3-CH_2-CH_2-CH_2-COOH", "Pentanoic / valeric acid"},
        {"HOOC-COOH", "Ethanedioic / oxalic acid"},
        {"HOOC-CH_2-COOH", "Propanedioic / malonic acid"},
        {"HOOC-CH_2-CH_2-COOH", "Butanedioic / succinic acid"},
        {"HOOC-CH_2-CH_2-CH_2-COOH", "Pentanedioic / glutaric acid"},
        {"#BCH(#BCH)-COOH", "Benzoic acid"},
        {"[LCAD]-" CO_UP "-H", "[LCAD]anal"},
        {"CH_2&=CH-" CO_UP "-H", "Propenal / acrolein"},
        {"CH_3-CH&=CH-" CO_UP "-H", "2-butenal / crotonaldehyde"},
        {"CH_3-#UDB(CXS#R2(CH_3#R2)#UDB)H-CH_2-" CO_UP "-H", "3-methylbutanal"},
    });

    // Ketones, alcohols and esters.
    AddSection(t, {
        {"CH_3-" CO_UP "-CH_3", "Propanone / acetone"},
        {"CH_3-" CO_UP "-CH_2-CH_3", "Butanone"},
        {"CH_3-" CO_UP "-" CO_UP "-CH_3", "Butanedione"},
        {"CH_3-" CO_UP "-CH_2-CH_2-CH_3", "2-pentanone"},
        {"CH_3-CH_2-" CO_UP "-CH_2-CH_3", "3-pentanone"},
        {"#A3D(DXX#R1(O#R1)#A3D)", "Cyclopropanone"},
        {"#A4D(DXXX#R1(O#R1)#A4D)", "Cyclobutanone"},
        {"#A5D(DXXXX#R1(O#R1)#A5D)", "Cyclopentanone"},
        {"#A6D(DXXXXX#R1(O#R1)#A6D)", "Cyclohexanone"},
        {"CH_3OH", "Methanol / methyl alcohol"},
        {"CH_3-CH_2OH", "Ethanol / ethyl alcohol"},
        {"CH_3-" CHOH_UP "-CH_3", "2-propanol"},
        {"CH_3-CH_2-CH_2OH", "1-propanol"},
        {"CH_3-" CHOH_UP "-CH_2-CH_3", "2-butanol"},
        {"CH_3-CH&=CH-" CHOH_UP "-CH_3", "3-penten-2-ol"},
        {"HC&#C-CH_2-CH_2OH", "3-butyn-1-ol"},
        {"HOCH_2-CH_2OH", "1,2-ethanediol / ethylene glycol"},
        {"CH_3-" CHOH_UP "-CH_2OH", "1,2-propanediol"},
        {"HOCH_2-" CHOH_UP "-CH_2OH", "1,2,3-propanetriol / glycerol"},
        {"[LCAD]-" CO_UP "-O-[RRAD]", "[RRAD] [LCAD]anoate"},
        {"#BCH(#BCH)-" CO_UP "-O-[RRAD]", "[RRAD] benzoate"},
        {"[LCAD]-" CO_UP "-O-#A3I(XXX#A3I)", "Cyclopropyl [LCAD]anoate"},
        {"[LCAD]-" CO_UP "-O-#A4I(XXXX#A4I)", "Cyclobutyl [LCAD]anoate"},
        {"[LCAD]-" CO_UP "-O-#A5I(XXXXX#A5I)", "Cyclopentyl [LCAD]anoate"},
        {"[LCAD]-" CO_UP "-O-#A6I(XXXXXX#A6I)", "Cyclohexyl [LCAD]anoate"},
    });
    // The longest ester the template makes would reach the next item's label in an
    // answer: its propoxy group is written without the inner bond sign.
    for (CompoundRow& row : t)
        if (row.Name == "propyl pentanoate") row.Structure = "CH_3CH_2CH_2CH_2-" CO_UP "-OCH_2CH_2CH_3";

    // Phenols: the OH on the top corner (1), the other groups at their locants
    // clockwise; a group on a left-hand corner is written from right to left.
    AddSection(t, {
        {"#BCV(SXXXXX#R1(OH#R1)#BCV)", "Phenol"},
        {"#BCV(SSXXXX#R1(OH#R1)#R2(#A3I(XXX#A3I)#R2)#BCV)", "2-cyclopropylphenol"},
        {"#BCV(SSXXXX#R1(OH#R1)#R2(#A4I(XXXX#A4I)#R2)#BCV)", "2-cyclobutylphenol"},
        {"#BCV(SSXXXX#R1(OH#R1)#R2(#A5I(XXXXX#A5I)#R2)#BCV)", "2-cyclopentylphenol"},
        {"#BCV(SSXXXX#R1(OH#R1)#R2(CH_3#R2)#BCV)", "2-methylphenol"},
        {"#BCV(SSXXXX#R1(OH#R1)#R2(CH_2CH_3#R2)#BCV)", "2-ethylphenol"},
        {"#BCV(SXSXSX#R1(OH#R1)#R3(CH_2CH_3#R3)#R5(H_3C#R5)#BCV)", "3-ethyl-5-methylphenol"},
        {"#BCV(SXSXXX#R1(OH#R1)#R3([RRAD]#R3)#BCV)", "&+Im&-I-[RRAD]phenol"},
        {"#BCV(SXXSXX#R1(OH#R1)#R4(CH_3#R4)#BCV)", "&+Ip&-I-methylphenol"},
        {"#BCV(SXSXXX#R1(OH#R1)#R3(OH#R3)#BCV)", "benzene-1,3-diol / resorcinol"},
    });

    // Ethers.
    AddSection(t, {
        {"CH_3-O-CH_3", "Dimethyl ether"},
        {"CH_3-CH_2-O-CH_3", "Ethyl methyl ether"},
        {"CH_3-CH_2-O-CH_2-CH_3", "Diethyl ether / ether"},
        {"CH_3-O-CH_2-CH_2-CH_3", "Methyl propyl ether"},
        {"CH_3-CH_2-O-CH_2-CH_2-CH_3", "Ethyl propyl ether"},
        {"CH_3-CH_2-CH_2-O-CH_2-CH_2-CH_3", "Dipropyl ether"},
        {"[LRAD]-O-#A4V(XXXX#A4V)", "Cyclobutyl [LRAD] ether"},
        {"#A4V(XXXX#A4V)-O-#A4V(XXXX#A4V)", "Dicyclobutyl ether"},
        {"[LRAD]-O-#A6I(XXXXXX#A6I)", "Cyclohexyl [LRAD] ether"},
        {"#A6D(XXXXXX#A6D)-O-#A6I(XXXXXX#A6I)", "Dicyclohexyl ether"},
        {"CH_3-O-#BCH(#BCH)", "Methyl phenyl ether"},
        {"CH_3-CH_2-O-#BCH(#BCH)", "Ethyl phenyl ether"},
        {"CH_3-CH_2-CH_2-O-#BCH(#BCH)", "Phenyl propyl ether"},
        {"#BCH(#BCH)-O-#BCH(#BCH)", "Diphenyl ether"},
    });

    // Two functional groups.
    AddSection(t, {
        {"CHO-CH_2-COOH", "3-oxopropanoic acid"},
        {"CHO-CH_2-CH_2-COOH", "4-oxobutanoic acid"},
        {"CH_3-CO-COOH", "2-oxopropanoic acid"},
        {"CH_3-CO-CH_2-COOH", "3-oxobutanoic acid"},
        {"CH_3-CHOH-CHO", "2-hydroxypropanal"},
        {"CH_3-CHOH-CH_2-CHO", "3-hydroxybutanal"},
        {"CH_3-CHOH-CHOH-CHO", "2,3-dihydroxybutanal"},
        {"CH_3-CO-CHO", "2-oxopropanal"},
        {"CH_3-CO-CH_2-CHO", "3-oxobutanal"},
        {"CH_3-CO-CO-CHO", "2,3-dioxobutanal"},
    });

    return t;
}

#undef CO_UP
#undef CHOH_UP

void GenOxygenGroups(const std::string& mode) {
    // Built once: the table is made of constants and never changes.
    static const CompoundTable rows = OxygenGroupsRows();
    WriteGroupedProblem(mode, rows, kGroupEnd, kMaxItems);
}

}  // namespace generators
