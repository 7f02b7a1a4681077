// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The navigation of the date-selection windows: steps back and ahead by a
// number of draws, and jumps to either end. The windows turn their buttons
// and menu items into these steps.

namespace varneth {

struct DateStep {
    enum class Kind { Back, Ahead, First, Last, None };
    Kind kind = Kind::None;
    int draws = 0;  // for Back and Ahead

    static constexpr DateStep BackBy(int n) { return {Kind::Back, n}; }
    static constexpr DateStep AheadBy(int n) { return {Kind::Ahead, n}; }
    static constexpr DateStep ToFirst() { return {Kind::First, 0}; }
    static constexpr DateStep ToLast() { return {Kind::Last, 0}; }
};

// The selected DrawIndex after `step` where the draws 0 to limit - 1 can
// be chosen (the chart and trend selections). Moves stop at either end.
int StepArchiveSelection(DateStep step, int selected, int limit);

// The RecentDraws slot (1..201) after `step` in the entry selection, where
// slot 201 is the next draw and the last step goes to the newest, slot 200.
// Moves stop at either end; this selection has no jump to the first draw.
int StepRecentPosition(DateStep step, int position);

}  // namespace varneth
