// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "history/draw.h"
#include "history/draw_calendar.h"

#include <array>

namespace varneth::generator {

// The rows of the delivered history that are known in advance: the first
// draws, the change of schedule in July 1994, and the draws the analyses'
// worked examples rest on. The generator keeps them as they are; the
// delivered-history test checks them on the committed file.
struct TellingRow {
    DrawIndex index;
    DrawDate date;  // weekday 0 = Sunday
    Draw draw;
};

inline constexpr int kDeliveredDrawCount = 1077;

const std::array<TellingRow, 16>& TellingRows();

}  // namespace varneth::generator
