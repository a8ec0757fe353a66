// The generators' working state: one object for the whole process, shared by both
// generator modules, the dispatchers and the catalogue collector. Calls are serial.
#pragma once

#include <stdexcept>
#include <string>

namespace generators {

struct WorkingState {
    bool DescribeMode = false;  // the dispatcher runs in describe mode
    std::string RoutineID;      // the code's first three characters, as they stand
    long SeedB = 0;
    long Seed = 0;              // seeds the random source
    long NumItems = 0;          // items asked for; each routine clamps it
    double TypeCount = 0;
    double TypeIndex = 0;
    std::string StmtText;       // statement markup under construction
    std::string SolText;        // answer markup under construction

    // Catalogue fields of the problem type being described.
    std::string CatKind, CatSubject, CatTopicCode, CatTopic, CatTypeCode, CatTitle,
        CatDescription, CatMaxItems;
};

// The process-wide instance.
WorkingState& State();

// Thrown by a routine that cannot make its problem; the dispatcher turns it (and any
// other exception) into the "<ERROR>" markup with this number and description.
struct GeneratorError : std::runtime_error {
    GeneratorError(long n, const std::string& description)
        : std::runtime_error(description), number(n) {}
    long number;
};

}  // namespace generators
