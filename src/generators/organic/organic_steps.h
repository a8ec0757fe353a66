// Steps shared by the organic generators: item count, drawing distinct table rows,
// expanding template rows and writing statement and answer.
#pragma once

#include <string>
#include <vector>

namespace generators {

struct CompoundRow {
    std::string Structure;  // structural formula in markup
    std::string Name;       // the compound's name (may hold markup)
};

using CompoundTable = std::vector<CompoundRow>;

// NumItems brought into 1..maxItems.
int ItemCount(long numItems, int maxItems);

// n distinct row numbers (1-based, in the order drawn) from rows 1..t, each draw
// Aleatorio(1, t, 1, 1). n is lowered to t when the table is shorter.
std::vector<int> PickRows(int n, int t);

// n distinct row numbers drawn by groups: groupEnd[g] is the last row of group g
// (groupEnd[0] = 0, groupEnd.back() = t). Item t0 (0-based) belongs to group
// t0 * G / n + 1; 70 % of its draws stay in that group, the rest range over the table.
std::vector<int> PickRowsGrouped(int n, const std::vector<int>& groupEnd);
// A grouped generator: the item count, rows drawn by groups and the items written.
void WriteGroupedProblem(const std::string& mode, const CompoundTable& rows, const std::vector<int>& groupEnd,
                         int maxItems);

// Writes header, items and closing line: mode "F" asks for structures (statement shows
// names), any other mode asks for names. Replaces StmtText, appends to SolText.
void WriteItems(const std::string& mode, const CompoundTable& rows, const std::vector<int>& picked);

// Replaces every template row holding "[LRAD]", "[RRAD]" or "[LCAD]" by one row per
// substituent: the first in its place, the others appended at the end.
void ExpandTemplates(CompoundTable& rows);

// Replaces every row holding "[HAL]" in its name by four consecutive rows (fluoro,
// chloro, bromo, iodo). Call it after each added row, or once on a whole table: the
// result is the same.
void ExpandHalogens(CompoundTable& rows);

// The organic families, for tools and tests that list every row.
enum class Family { Alkanes, AlkenesAlkynes, OxygenGroups, NitrogenGroups, CycloBenzene };

// Every row of a family's table after all expansions, in table order.
CompoundTable FamilyRows(Family f);
// "alkanes", "alkenes-alkynes", "oxygen-groups", "nitrogen-groups", "cyclo-benzene".
const char* FamilyName(Family f);
// Reads a family name as FamilyName writes it (any case); false when unknown.
bool FamilyFromName(const std::string& name, Family& f);
std::vector<Family> AllFamilies();

}  // namespace generators
