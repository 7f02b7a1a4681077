// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "history/draw.h"

#include <string>
#include <string_view>
#include <vector>

namespace varneth::generator {

// Groups of figures, one per analysis, so that a test can report by group.
enum class FigureGroup { History, Frequency, Regression, Conjunction, Overdue, Skipping, FrequencyChart, Trend };
std::string_view GroupName(FigureGroup group);

// One figure of the delivered history: what it must read and what the
// analysis functions make of the archive, both as text.
struct FigureCheck {
    FigureGroup group;
    std::string name;
    std::string expected;
    std::string actual;
    bool Holds() const { return expected == actual; }
};

// Every figure the delivered history must give, computed from `archive` with
// the analyses' own functions. An archive of the wrong length yields a single
// failing check on the draw count.
std::vector<FigureCheck> CheckDeliveredFigures(const std::vector<Draw>& archive);

}  // namespace varneth::generator
