// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "analyses/random_set.h"
#include "history/history_keeper.h"

#include <string>

namespace varneth {

// The selections and data shared by every window of one running program. The
// application owns exactly one; each window reaches it through its
// application, so a test can build a fresh one for every case.
struct AppState {
    explicit AppState(HistoryKeeper keeper) : history(std::move(keeper)) {}

    // The WindowKind of the window open on top: kMainWindow alone, a
    // first-level window, or a window over a date selection.
    int WindowState = 0;
    // The number examined by the analyses that test one number, 1..39.
    int TestedNumber = 1;
    // The tested span: 1..6 for the past 200, 100, 50, 25, 10 draws or all
    // draws; 0 until a window that uses it opens.
    int DrawsToTest = 0;

    // The draw chosen in a date-selection window, for the window it opens.
    int SelectedDrawIndex = 0;
    int SelectionLimit = 0;    // one more than the largest selectable DrawIndex
    int RecentPosition = 200;  // RecentDraws slot of the selection (1..201)
    std::string DrawDateText;
    std::string ChartEndText;

    // The ready-made pick of the random numbers window.
    RandomSet randomSet{};

    // The draw history and the file every change is saved to.
    HistoryKeeper history;
};

}  // namespace varneth
