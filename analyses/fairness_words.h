// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "analyses/fairness.h"
#include "analyses/fairness_audit.h"
#include "analyses/window_chances.h"

#include <string>

namespace varneth {

// The fairness figures told to a player: the verdict, X and p for the span,
// what that p means in stretches of fair draws, and that past counts leave
// the odds of the next draw as they are. The text of "How Unusual Is This?".
std::string FairnessInPlainWords(const FairnessFigures& figures);

// The frequency analyzer's "How Unusual Is This?": the words above, then the
// hottest and coldest number of the span against simulated fair histories,
// that looking at several spans or dates makes an "unusual" somewhere more
// likely, and a spread more even than a fair game's where it is.
std::string HowUnusualInPlainWords(const FairnessFigures& figures, const FairnessAudit& audit);
// The conjunction analyzer's: the tested number's most frequent partner, the
// chance for that one pair and the chance that some pair goes that far.
std::string PairChanceInPlainWords(const PairChance& chance);
// The overdue chart's: the longest absence of the whole history, exactly.
std::string AbsenceChanceInPlainWords(const AbsenceChance& chance);

}  // namespace varneth
