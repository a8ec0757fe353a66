// Placeholder until the family's table is written: no rows, no items.
#include "generators/organic/families.h"

namespace generators {

void GenCycloBenzene(const std::string&) {}

CompoundTable CycloBenzeneRows() { return {}; }

}  // namespace generators
