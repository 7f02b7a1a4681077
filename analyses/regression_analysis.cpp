// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "analyses/regression_analysis.h"

#include "analyses/fixed_point.h"
#include "history/text_fields.h"

#include <cassert>
#include <cmath>
#include <cstdint>

namespace varneth {
namespace {

__extension__ using Uint128 = unsigned __int128;

// A 0/1 series of N draws has rational sums, so every figure but r is an
// exact fraction of integers; with x = 1..N and c draws holding the number
// at positions summing to P:
//   2 Sxy = 2P - c(N + 1),  12 Sxx = N(N^2 - 1),  N Syy = c(N - c).
// Binary floating point lands just below whole numbers (L0 x 270 = 72 for
// positions 1 and 9 of 10 comes out as 71.99999...), so none is used.

// |r| = sqrt(p / q) rounded half up to 4 decimals, decided with integers:
// the largest m with (2m - 1)^2 q <= 4 x 10^8 p.
std::uint64_t RoundedRootMagnitude(std::uint64_t p, std::uint64_t q)
{
    const auto fits = [&](std::uint64_t m) {
        const Uint128 twiceLess = 2 * static_cast<Uint128>(m) - 1;
        return twiceLess * twiceLess * q <= static_cast<Uint128>(400000000) * p;
    };
    auto m = static_cast<std::uint64_t>(std::llround(1e4 * std::sqrt(static_cast<double>(p) / static_cast<double>(q))));
    while (fits(m + 1))
        ++m;
    while (m > 0 && !fits(m))
        --m;
    return m;
}

// trunc(270 x numerator / denominator), the quotient of integers truncating toward zero.
int Height(std::int64_t numerator, std::int64_t denominator)
{
    return static_cast<int>(270 * numerator / denominator);
}

void ComputeSpan(const std::array<bool, kRingSize + 1>& drawn, RegressionSpan& row)
{
    const std::int64_t n = row.length;
    std::int64_t c = 0;
    std::int64_t positions = 0;
    for (int k = 1; k <= row.length; ++k) {
        if (drawn[row.firstSlot + k - 1]) {
            c += 1;
            positions += k;
        }
    }
    const std::int64_t sxy2 = 2 * positions - c * (n + 1);  // 2 Sxy
    const std::int64_t sxx12 = n * (n * n - 1);             // 12 Sxx
    row.drawings = static_cast<int>(c);

    // A number in every draw would read "100.00%", one character too many
    // for the field; one decimal keeps it readable there.
    row.frequencyText = c == n ? std::string("100.0") : FormatFixedRatio(100 * c, n, 2);

    // 1000 b = 1000 Sxy / Sxx; |b| stays far below 10 for spans of 10 or more
    // draws, but the dash text stays for a slope that does not fit.
    if (6 * std::abs(sxy2) < 10 * sxx12)
        row.factorText = FormatFixedRatio(6000 * sxy2, sxx12, 2);
    else
        row.factorText = " ---.--";

    // sy is 0 when the number was drawn in none or in all of the draws.
    if (c == 0 || c == n) {
        row.correlationText = "--.---";
        row.percentText = "--.---";
    } else {
        // r^2 = 3 N (2 Sxy)^2 / (12 Sxx x N Syy).
        const auto p = static_cast<std::uint64_t>(3 * n * sxy2 * sxy2);
        const auto q = static_cast<std::uint64_t>(sxx12 * c * (n - c));
        row.correlationText = FormatScaled(sxy2 < 0, RoundedRootMagnitude(p, q), 4);
        row.percentText = FormatFixedRatio(static_cast<std::int64_t>(100 * p), static_cast<std::int64_t>(q), 3);
    }

    row.factorField = PadLeft(row.factorText, 7);
    row.correlationField = PadLeft(row.correlationText, 8);
    row.percentField = std::string("{").append(PadLeft(row.percentText, 6)).append("%}");
    row.frequencyField = PadLeft(row.frequencyText, 5) + "%";

    // L0 = a = (c(N - 1) - 3 (2 Sxy)) / (N(N - 1));
    // LN = N b + a = (6 N (2 Sxy) + (c(N - 1) - 3 (2 Sxy))(N + 1)) / (N(N^2 - 1)).
    const std::int64_t startNumerator = c * (n - 1) - 3 * sxy2;
    row.startHeight = Height(startNumerator, n * (n - 1));
    row.endHeight = Height(6 * n * sxy2 + startNumerator * (n + 1), sxx12);
    row.line = {RegressionSlotX(row.firstSlot), row.baseY + row.endHeight - row.startHeight, 617, row.baseY};
}

}  // namespace

RegressionFigures ComputeRegressionFigures(const RecentDrawTable& recent, int testedNumber)
{
    assert(testedNumber >= kLowestNumber && testedNumber <= kHighestNumber);
    RegressionFigures f;
    for (int i = 1; i <= kRingSize; ++i)
        f.drawn[i] = recent[i].Contains(testedNumber);
    for (int s = 1; s <= kSpanCount; ++s) {
        RegressionSpan& row = f.spans[s];
        row.span = s;
        row.firstSlot = Span(s).startSlot;
        row.length = Span(s).length;
        row.baseY = 331 - 34 * s;
        ComputeSpan(f.drawn, row);
    }
    return f;
}

FigureTable RegressionTable(std::string title, const RegressionFigures& figures)
{
    FigureTable table{std::move(title), {"span", "frequency", "factor", "correlation", "percent"}, {}};
    for (int s = 1; s <= kSpanCount; ++s) {
        const RegressionSpan& row = figures.spans[s];
        table.rows.push_back({std::to_string(row.length),
                              TrimmedCell(row.frequencyText),
                              TrimmedCell(row.factorText),
                              TrimmedCell(row.correlationText),
                              TrimmedCell(row.percentText)});
    }
    return table;
}

}  // namespace varneth
