// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>

namespace varneth {

// v in fixed-point notation with exactly `decimals` digits after the point,
// rounded half away from zero, at least one digit before the point and no
// blanks. Every negative value keeps its "-", also when its rounded digits are
// all zero: FormatFixed(-0.001, 2) is "-0.00".
std::string FormatFixed(double v, int decimals);

// The same for the exact value numerator / denominator (denominator not 0),
// so that halves and whole numbers are never lost to binary rounding.
std::string FormatFixedRatio(std::int64_t numerator, std::int64_t denominator, int decimals);

// The text of (negative ? -1 : 1) x magnitude / 10^decimals, "-" kept on a
// zero magnitude: the common tail of the two above.
std::string FormatScaled(bool negative, std::uint64_t magnitude, int decimals);

}  // namespace varneth
