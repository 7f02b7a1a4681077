// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "history/draw.h"

#include <QString>

#include <optional>

namespace varneth {

// The draw held on a calendar date, found in constant time: the import reads
// a date for every row, in any order. `fault` says why there is none a
// history can hold: the date does not exist ("1997-02-30"), lies before the
// first draw or past the last a history holds, or falls on a day without a
// draw (naming its weekday).
std::optional<DrawIndex> DrawOnDate(int year, int month, int day, QString* fault);

}  // namespace varneth
