// The five organic table generators and their compound tables.
//
// Each generator (mode "F": the statement gives names and asks for structures; any other
// mode: the statement shows structures and asks for names) reads NumItems, draws from
// the re-seeded random source and writes StmtText and SolText through the shared steps
// of organic_steps.h. Each rows function returns the family's whole table after all
// expansions, as the generator builds it, for tools and tests.
//
// Alkanes live in alkanes.cpp; the other families each in their own file
// (alkenes_alkynes.cpp, oxygen_groups.cpp, nitrogen_groups.cpp, cyclo_benzene.cpp).
#pragma once

#include <string>

#include "generators/organic/organic_steps.h"

namespace generators {

void GenAlkanes(const std::string& mode);
CompoundTable AlkanesRows();

void GenAlkenesAlkynes(const std::string& mode);
CompoundTable AlkenesAlkynesRows();

void GenOxygenGroups(const std::string& mode);
CompoundTable OxygenGroupsRows();

void GenNitrogenGroups(const std::string& mode);
CompoundTable NitrogenGroupsRows();

void GenCycloBenzene(const std::string& mode);
CompoundTable CycloBenzeneRows();

// The ten problem-type entries of the organic module, in routine-id order 1..10.
void D_Alkanes();
void N_Alkanes();
void D_AlkenesAlkynes();
void N_AlkenesAlkynes();
void D_OxygenGroups();
void N_OxygenGroups();
void D_NitrogenGroups();
void N_NitrogenGroups();
void D_CycloBenzene();
void N_CycloBenzene();

}  // namespace generators
