// Stand-ins for the inorganic routines until the module is written (delete this file
// then): they describe their types and make no problem.
#include "generators/inorganic/inorganic.h"
#include "generators/working_state.h"

namespace generators {

namespace {

void Stand(const char* typeCode, const char* title, const char* description) {
    WorkingState& w = State();
    if (w.DescribeMode) {
        w.CatKind = "2";
        w.CatSubject = "Chemistry";
        w.CatTopicCode = "750";
        w.CatTopic = "Nomenclature of inorganic compounds";
        w.CatTypeCode = typeCode;
        w.CatMaxItems = "026";
        w.CatTitle = title;
        w.CatDescription = description;
        return;
    }
    w.StmtText = "<ERROR IN MODULE SUDE_CHEM_FIN:. THE ROUTINE ID = " + w.RoutineID + " IS NOT FOUND>&LF";
    w.SolText = "&LF";
}

}  // namespace

void F_Elements() { Stand("010", "F: Elements", "Write formulas for elements (67 types)"); }
void N_Elements() { Stand("015", "N: Elements", "Naming elements (67 types)"); }
void F_OxidesHydrides() {
    Stand("030", "F: Oxides, hydrides, hydroxides and peroxides",
          "Write formulas for oxides, hydrides, hydroxides and peroxides (152 types)");
}
void N_OxidesHydrides() {
    Stand("035", "N: Oxides, hydrides, hydroxides and peroxides",
          "Naming oxides, hydrides, hydroxides and peroxides (152 types)");
}
void F_HydrogenHalides() {
    Stand("040", "F: Hydrogen halides and their salts. Nonmetal-nonmetal salts",
          "Write formulas for hydrogen halides, their salts and nonmetal-nonmetal salts (435 types)");
}
void N_HydrogenHalides() {
    Stand("045", "N: Hydrogen halides and their salts. Nonmetal-nonmetal salts",
          "Naming hydrogen halides, their salts and nonmetal-nonmetal salts (435 types)");
}
void F_Oxoacids() {
    Stand("050", "F: Oxoacids and their salts", "Write formulas for oxoacids and their salts (5459 types)");
}
void N_Oxoacids() { Stand("055", "N: Oxoacids and their salts", "Naming oxoacids and their salts (5459 types)"); }
void F_MonoatomicIons() {
    Stand("020", "F: Monoatomic ions", "Write formulas for monoatomic ions (48 types)");
}
void N_MonoatomicIons() { Stand("025", "N: Monoatomic ions", "Naming monoatomic ions (48 types)"); }
void F_PolyatomicIons() {
    Stand("060", "F: Polyatomic ions", "Write formulas for polyatomic ions (138 types)");
}
void N_PolyatomicIons() { Stand("065", "N: Polyatomic ions", "Naming polyatomic ions (138 types)"); }

}  // namespace generators
