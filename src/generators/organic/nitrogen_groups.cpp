// Nitrogen functional groups: amines, amides, nitriles, nitro compounds and compounds
// that join an amide or amine group with an oxygen group, drawn by groups so that the
// items of a problem run through the families in table order.
//
// The table is written in five sections, one per group; the templates of each section
// are expanded as soon as the section is added, so its expanded rows follow its literal
// rows and come before the next section (the group ends below count on that order).
//
// Drawing conventions: a primary or secondary amine writes "NH_2" or "-NH-"; a tertiary
// amine stands its nitrogen in a vertical branch; amides show the carbonyl as a
// vertical branch holding the "O"; nitriles end in "C&#N"; rings are ring constructs,
// written "D" (a vertex pointing right) when the bond leaves them to the right and "I"
// when a bond reaches them from the left; the compounds with two groups are condensed.
//
// A name too long for its half of the answer line is written at 11 points
// ("&FS=11:" .. "&FS=12:"), so that it ends before the second item's label; the
// longest chains write their propyl groups without bond signs for the same reason.
#include <vector>

#include "generators/organic/families.h"
#include "generators/working_state.h"

namespace generators {

namespace {

// Last row of each group: amines, amides, nitriles, nitro compounds, two groups.
const std::vector<int> kGroupEnd = {0, 35, 51, 64, 75, 88};

constexpr int kMaxItems = 20;

// A carbonyl carbon with its oxygen drawn above it.
#define CO_UP "#UDB(CDX#R1(O#R1)#UDB)"
// A tertiary nitrogen carrying a methyl or an ethyl group above it.
#define N_METHYL "#UDB(NSX#R1(CH_3#R1)#UDB)"
#define N_ETHYL "#UDB(NSX#R1(CH_2-CH_3#R1)#UDB)"
// A CH carrying a methyl group below it (above when the carbonyl's O is not near).
#define CH_METHYL_DOWN "#UDB(CXS#R2(CH_3#R2)#UDB)H"
#define CH_METHYL_UP "#UDB(CSX#R1(CH_3#R1)#UDB)H"
#define CH_NO2 "#UDB(CSX#R1(NO_2#R1)#UDB)H"
#define CH_NH2 "#UDB(CSX#R1(NH_2#R1)#UDB)H"

// Ring groups seen from the bond that joins them.
#define CBU "#A4V(XXXX#A4V)"
#define CHX_LEFT "#A6D(XXXXXX#A6D)"
#define CHX_RIGHT "#A6I(XXXXXX#A6I)"
#define PH "#BCH(#BCH)"

void AddSection(CompoundTable& table, const CompoundTable& section) {
    table.insert(table.end(), section.begin(), section.end());
    ExpandTemplates(table);
}

}  // namespace

CompoundTable NitrogenGroupsRows() {
    CompoundTable t;
    t.reserve(88);

    // Amines.
    AddSection(t, {
        {"[LRAD]-NH_2", "[LRAD]amine"},
        {CBU "-NH_2", "Cyclobutylamine"},
        {CHX_LEFT "-NH_2", "Cyclohexylamine"},
        {PH "-NH_2", "Phenylamine / aniline"},
        {"CH_3-NH-CH_3", "Dimethylamine"},
        {"CH_3-CH_2-NH-CH_3", "&+IN&-I-ethyl methyl amine"},
        {"CH_3-CH_2-NH-CH_2-CH_3", "Diethylamine"},
        {"CH_3-NH-CH_2-CH_2-CH_3", "&+IN&-I-methyl propyl amine"},
        {"CH_3-CH_2-NH-CH_2-CH_2-CH_3", "&+IN&-I-ethyl propyl amine"},
        {"CH_3CH_2CH_2-NH-CH_2CH_2CH_3", "Dipropylamine"},
        {"[LRAD]-NH-" CBU, "&+IN&-I-cyclobutyl [LRAD] amine"},
        {CBU "-NH-" CBU, "Dicyclobutylamine"},
        {"[LRAD]-NH-" CHX_RIGHT, "&+IN&-I-cyclohexyl [LRAD] amine"},
        {CHX_LEFT "-NH-" CHX_RIGHT, "Dicyclohexylamine"},
        {"CH_3-NH-" PH, "&+IN&-I-methyl phenyl amine"},
        {"CH_3-CH_2-NH-" PH, "&+IN&-I-ethyl phenyl amine"},
        {"CH_3-CH_2-CH_2-NH-" PH, "&+IN&-I-phenyl propyl amine"},
        {PH "-NH-" PH, "Diphenylamine"},
        {"CH_3-" N_METHYL "-CH_3", "Trimethylamine"},
        {"CH_3-CH_2-" N_ETHYL "-CH_2-CH_3", "Triethylamine"},
        {"CH_3-" N_METHYL "-CH_2-CH_2-CH_3", "&+IN,N&-I-dimethyl propyl amine"},
        {"CH_3-CH_2-" N_ETHYL "-CH_2-CH_2-CH_3", "&+IN,N&-I-diethyl propyl amine"},
        {PH "-" N_METHYL "-CH_2-CH_2-CH_3", "&+IN&-I-methyl-&+IN&-I-phenyl propyl amine"},
        {PH "-" N_METHYL "-" PH, "&+IN&-I-methyl-&+IN,N&-I-diphenyl amine"},
        {CBU "-" N_METHYL "-" CBU, "&+IN,N&-I-dicyclobutyl methyl amine"},
        {CHX_LEFT "-" N_METHYL "-" CHX_RIGHT, "&+IN,N&-I-dicyclohexyl methyl amine"},
        {PH "-" N_ETHYL "-CH_2-CH_3", "&+IN,N&-I-diethyl-&+IN&-I-phenylamine"},
        {CHX_LEFT "-" N_METHYL "-CH_2-CH_3", "&FS=11:&+IN&-I-cyclohexyl-&+IN&-I-ethyl methyl amine&FS=12:"},
        {CHX_LEFT "-" N_METHYL "-CH_2-CH_2-CH_3",
         "&FS=11:&+IN&-I-cyclohexyl-&+IN&-I-methyl propyl amine&FS=12:"},
    });

    // Amides.
    AddSection(t, {
        {"[LCAD]-" CO_UP "-NH_2", "[LCAD]anamide"},
        {"H_2N-" CO_UP "-" CO_UP "-NH_2", "ethanediamide"},
        {"H_2N-" CO_UP "-CH_2-" CO_UP "-NH_2", "propanediamide"},
        {"H_2N-" CO_UP "-CH_2-CH_2-" CO_UP "-NH_2", "butanediamide"},
        {"H_2N-" CO_UP "-CH&=CH-" CO_UP "-NH_2", "butenediamide"},
        {"H_2N-" CO_UP "-CH_2-CH_2-CH_2-" CO_UP "-NH_2", "pentanediamide"},
        {"CH_3-" CH_METHYL_DOWN "-" CO_UP "-NH_2", "Methylpropanamide"},
        {"CH_3-CH_2-" CH_METHYL_DOWN "-" CO_UP "-NH_2", "2-methylbutanamide"},
        {"CH_3-" CH_METHYL_DOWN "-CH_2-" CO_UP "-NH_2", "3-methylbutanamide"},
        {"CH_3-CH_2-" CH_METHYL_DOWN "-CH_2-" CO_UP "-NH_2", "3-methylpentanamide"},
        {"CH_2&=CH-CH_2-CH_2-" CO_UP "-NH_2", "4-pentenamide"},
        {PH "-CO-NH_2", "Benzamide"},
    });

    // Nitriles.
    AddSection(t, {
        {"[LCAD]-C&#N", "[LCAD]anenitrile"},
        {"N&#C-C&#N", "ethanedinitrile"},
        {"N&#C-CH_2-C&#N", "propanedinitrile"},
        {"N&#C-CH_2-CH_2-C&#N", "butanedinitrile"},
        {"CH_3-" CH_METHYL_UP "-C&#N", "Methylpropanenitrile"},
        {"CH_3-CH_2-" CH_METHYL_UP "-C&#N", "2-methylbutanenitrile"},
        {"CH_3-" CH_METHYL_UP "-CH_2-C&#N", "3-methylbutanenitrile"},
        {"CH_3-CH_2-" CH_METHYL_UP "-CH_2-C&#N", "3-methylpentanenitrile"},
        {"CH_2&=CH-CH_2-CH_2-C&#N", "4-pentenenitrile"},
    });

    // Nitro compounds.
    AddSection(t, {
        {"CH_3-NO_2", "Nitromethane"},
        {"CH_3-CH_2-NO_2", "Nitroethane"},
        {"CH_3-CH_2-CH_2-NO_2", "1-nitropropane"},
        {"CH_3-CH_2-CH_2-CH_2-NO_2", "1-nitrobutane"},
        {"CH_3-" CH_NO2 "-CH_2-CH_3", "2-nitrobutane"},
        {"CH_3-" CH_NO2 "-CH_2-" CH_NO2 "-CH_3", "2,4-dinitropentane"},
        {PH "-NO_2", "Nitrobenzene"},
        {CHX_LEFT "-NO_2", "Nitrocyclohexane"},
        {CBU "-NO_2", "Nitrocyclobutane"},
        {"#BCV(SXSXXX#R1(NO_2#R1)#R3(NO_2#R3)#BCV)", "1,3-dinitrobenzene"},
        {"#BCV(SSXSXS#R1(CH_3#R1)#R2(NO_2#R2)#R4(NO_2#R4)#R6(O_2N#R6)#BCV)",
         "2,4,6-trinitrotoluene / TNT"},
    });

    // Two functional groups.
    AddSection(t, {
        {"CHO-CH_2-CONH_2", "3-oxopropanamide"},
        {"CHO-CH_2-CH_2-CONH_2", "4-oxobutanamide"},
        {"CH_3-CO-CONH_2", "2-oxopropanamide"},
        {"CH_3-CO-CH_2-CONH_2", "3-oxobutanamide"},
        {"CH_3-CHOH-CONH_2", "2-hydroxypropanamide"},
        {"CH_3-CHOH-CH_2-CONH_2", "3-hydroxybutanamide"},
        {"CH_3-CHOH-CHOH-CONH_2", "2,3-dihydroxybutanamide"},
        {"CH_3-" CH_NH2 "-CH_2-COOH", "3-aminobutanoic acid"},
        {"CH_3-" CH_NH2 "-COOH", "2-aminopropanoic acid"},
        {"CH_3-" CH_NH2 "-CH_2-CHO", "3-aminobutanal"},
        {"CH_3-" CH_NH2 "-CO-CH_3", "3-aminobutanone"},
        {"CH_3-" CH_NH2 "-CO-CH_2-CH_3", "2-amino-3-pentanone"},
        {"#UDB(CSX#R1(NH_2#R1)#UDB)H_2-CH_2-CO-CH_3", "4-amino-2-butanone"},
    });

    return t;
}

#undef CO_UP
#undef N_METHYL
#undef N_ETHYL
#undef CH_METHYL_DOWN
#undef CH_METHYL_UP
#undef CH_NO2
#undef CH_NH2
#undef CBU
#undef CHX_LEFT
#undef CHX_RIGHT
#undef PH

void GenNitrogenGroups(const std::string& mode) {
    // Built once: the table is made of constants and never changes.
    static const CompoundTable rows = NitrogenGroupsRows();
    WriteGroupedProblem(mode, rows, kGroupEnd, kMaxItems);
}

}  // namespace generators
