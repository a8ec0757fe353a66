// The organic module's ten problem types: catalogue fields in describe mode, otherwise
// the family's generator with the type's mode letter.
#include "generators/organic/families.h"
#include "generators/working_state.h"

namespace generators {

namespace {

void Describe(const char* typeCode, const char* maxItems, const char* title, const char* description) {
    WorkingState& w = State();
    w.CatKind = "2";
    w.CatSubject = "Chemistry";
    w.CatTopicCode = "780";
    w.CatTopic = "Nomenclature of organic compounds";
    w.CatTypeCode = typeCode;
    w.CatMaxItems = maxItems;
    w.CatTitle = title;
    w.CatDescription = description;
}

}  // namespace

void D_Alkanes() {
    if (State().DescribeMode)
        return Describe("010", "020", "D: Linear and branched chains of alkanes",
                        "Drawing linear and branched chains of alkanes. (55 types)");
    GenAlkanes("F");
}

void N_Alkanes() {
    if (State().DescribeMode)
        return Describe("011", "020", "N: Linear and branched chains of alkanes",
                        "Naming linear and branched chains of alkanes. (55 types)");
    GenAlkanes("N");
}

void D_AlkenesAlkynes() {
    if (State().DescribeMode)
        return Describe("015", "020", "D: Linear and branched chains of alkenes and alkynes",
                        "Drawing linear and branched chains of alkenes and alkynes: (61 types)");
    GenAlkenesAlkynes("F");
}

void N_AlkenesAlkynes() {
    if (State().DescribeMode)
        return Describe("016", "020", "N: Linear and branched chains of alkenes and alkynes",
                        "Naming linear and branched chains of alkenes and alkynes (61 types)");
    GenAlkenesAlkynes("N");
}

void D_OxygenGroups() {
    if (State().DescribeMode)
        return Describe("020", "020", "D: Oxygen functional groups",
                        "Drawing oxygen functional groups: acids, alcohols, phenols, aldehydes, "
                        "ketones, esters and ethers (115 types)");
    GenOxygenGroups("F");
}

void N_OxygenGroups() {
    if (State().DescribeMode)
        return Describe("021", "020", "N: Oxygen functional groups",
                        "Naming oxygen functional groups: acids, alcohols, phenols, aldehydes, "
                        "ketones, esters and ethers (115 types)");
    GenOxygenGroups("N");
}

void D_NitrogenGroups() {
    if (State().DescribeMode)
        return Describe("030", "020", "D: Nitrogen functional groups",
                        "Drawing nitrogen functional groups: Amines, amides, nitros and nitriles "
                        "combined with oxygen functional groups (88 types)");
    GenNitrogenGroups("F");
}

void N_NitrogenGroups() {
    if (State().DescribeMode)
        return Describe("031", "020", "N: Nitrogen functional groups",
                        "Naming nitrogen functional groups: Amines, amides, nitros and nitriles "
                        "combined with oxygen functional groups (88 types)");
    GenNitrogenGroups("N");
}

void D_CycloBenzene() {
    if (State().DescribeMode)
        return Describe("017", "016", "D: Cycloalkanes/alkenes/alkynes and benzene derivatives",
                        "Drawing cycloalkanes/alkenes/alkynes and benzene derivatives. (64 types)");
    GenCycloBenzene("F");
}

void N_CycloBenzene() {
    if (State().DescribeMode)
        return Describe("018", "016", "N: Cycloalkanes/alkenes/alkynes and benzene derivatives",
                        "Naming cycloalkanes/alkenes/alkynes and benzene derivatives. (64 types)");
    GenCycloBenzene("N");
}

}  // namespace generators
