// The inorganic module's twelve problem types, in routine-id order 1..12. Each reads
// DescribeMode: in describe mode it sets the eight catalogue fields of its type and
// nothing else; otherwise it reads NumItems, draws from the re-seeded random source and
// appends to StmtText and SolText. The inorganic dispatcher calls them by routine id.
#pragma once

namespace generators {

void F_Elements();
void N_Elements();
void F_OxidesHydrides();
void N_OxidesHydrides();
void F_HydrogenHalides();
void N_HydrogenHalides();
void F_Oxoacids();
void N_Oxoacids();
void F_MonoatomicIons();
void N_MonoatomicIons();
void F_PolyatomicIons();
void N_PolyatomicIons();

}  // namespace generators
