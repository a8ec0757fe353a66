// Placeholder until the family's table is written: no rows, no items.
#include "generators/organic/families.h"

namespace generators {

void GenAlkenesAlkynes(const std::string&) {}

CompoundTable AlkenesAlkynesRows() { return {}; }

}  // namespace generators
