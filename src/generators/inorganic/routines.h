// Constants of the inorganic problem types that their tests need too.
#pragma once

#include <string>

namespace generators::inorganic {

// Subscript "(aq)" after the formula of a hydracid: the acid in water.
inline constexpr const char* kAqueousMark = "_(_a_q_)";

// After this many rejected attempts in one class slot the item moves on to the next
// slot: a slot may have no unused formula left (a long oxides problem runs out of
// nonmetal hydrides). Only when every slot has had its turn (or the type has no slots)
// is the item given up and the problem ended with the items made so far.
inline constexpr int kMaxAttemptsPerItem = 1000;

// The builder the problem types call; tests put a fake in its place to follow the
// class slots without the builder's own draws.
using CompoundBuilderFn = void (*)(const std::string& classCode, std::string& formula,
                                   std::string& systematicName, std::string& traditionalName,
                                   std::string& stockName);
extern CompoundBuilderFn CompoundBuilder;

}  // namespace generators::inorganic
