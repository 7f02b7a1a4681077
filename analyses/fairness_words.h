#pragma once

#include "analyses/fairness.h"

#include <string>

namespace varneth {

// The fairness figures told to a player: the verdict, X and p for the span,
// what that p means in stretches of fair draws, and that past counts leave
// the odds of the next draw as they are. The text of "How Unusual Is This?".
std::string FairnessInPlainWords(const FairnessFigures& figures);

}  // namespace varneth
