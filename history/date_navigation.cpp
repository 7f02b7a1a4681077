// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/date_navigation.h"

#include "history/draw_store.h"

namespace varneth {
namespace {

// Back by `step`, or to `lowest` when the step would pass it.
int Back(int value, int step, int lowest)
{
    return value - step >= lowest ? value - step : lowest;
}

// Ahead by `step`, or to `highest` when the step would pass it.
int Ahead(int value, int step, int highest)
{
    return value + step <= highest ? value + step : highest;
}

}  // namespace

int StepArchiveSelection(DateStep step, int selected, int limit)
{
    const int newest = limit - 1;
    switch (step.kind) {
    case DateStep::Kind::Back:
        return Back(selected, step.draws, 0);
    case DateStep::Kind::Ahead:
        return Ahead(selected, step.draws, newest);
    case DateStep::Kind::First:
        return 0;
    case DateStep::Kind::Last:
        return newest;
    case DateStep::Kind::None:
        break;
    }
    return selected;
}

int StepRecentPosition(DateStep step, int position)
{
    constexpr int kOldest = 1;
    constexpr int kNewest = kRingSize;
    constexpr int kNextDraw = kNextDrawSlot;
    switch (step.kind) {
    case DateStep::Kind::Back:
        return Back(position, step.draws, kOldest);
    case DateStep::Kind::Ahead:
        return Ahead(position, step.draws, kNextDraw);
    case DateStep::Kind::Last:
        return kNewest;
    case DateStep::Kind::First:
    case DateStep::Kind::None:
        break;
    }
    return position;
}

}  // namespace varneth
