// The catalogue of problem types: both generator modules describe their types as
// 400-character records, collected once into a process-wide store.
//
// Record columns (1-based): 1-3 topic code, 4-6 type code ("000" for a topic heading),
// 7-71 subject, 72-151 topic, 152-231 title, 232 kind (1 questions, 2 exercises,
// 3 problems, 4 theory, 5 topic heading), 233-235 routine id, 236-238 maximum items,
// 239-398 description, 399-400 CR LF.
#pragma once

#include <array>
#include <string>

#include "generators/working_state.h"

namespace generators {

constexpr int kCatalogueRecordLength = 400;
constexpr int kMaxBuiltCode = 1024;

// Entries 1..NumBUILT_CODE (entry 0 unused): the module tag with its colon, then the
// 400-character record. NumBUILT_CODE 0 means not collected yet: readers call
// CargaBUILT_CODE first.
extern std::array<std::string, kMaxBuiltCode + 1> BUILT_CODE;
extern long NumBUILT_CODE;

// Rebuilds the store from both modules (inorganic first, then organic). A module whose
// describe call fails contributes nothing; records beyond 1024 are dropped.
void CargaBUILT_CODE();

// The record of the type whose catalogue fields are in w, for routine id `id`.
std::string CatalogueRecord(const WorkingState& w, long id);
// The heading record of w's topic.
std::string TopicHeadingRecord(const WorkingState& w);

// One store entry taken apart by its columns.
struct CatalogueEntry {
    std::string module;  // the text before the first colon
    std::string topicCode, typeCode, subject, topic, title, kind, description;  // blank-padded
    long routineId = 0;
    long maxItems = 0;
};
CatalogueEntry ReadCatalogueEntry(const std::string& entry);

}  // namespace generators
