// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/history_generator/history_search.h"

#include "tools/history_generator/number_one_plan.h"
#include "tools/history_generator/overdue_plan.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>

namespace varneth::generator {
namespace {

// The delivered history's figures the search steers by, besides the planned numbers.
constexpr int kChartHighNumber = 13, kChartHigh = 163;  // through DrawIndex 1076
constexpr int kChartLowNumber = 2, kChartLow = 114;
constexpr int kPastHigh = 41, kPastLow = 15;  // past 200 draws
constexpr int kPastTenHigh = 5;               // past 10 draws, low 0
constexpr int kCompanionHigh = 7;             // with number 1, past 200, low 0

constexpr long kRepairMoveLimit = 20'000'000;
// Accepted moves among valid histories after the repair: some twenty changes
// per place of the history.
constexpr long kWashOutMoves = 100'000;

int Popcount(NumberMask mask)
{
    return std::popcount(mask);
}

// The number at position `which` (0-based) among the set bits of mask.
int NthNumber(NumberMask mask, int which)
{
    for (int i = 0; i < which; ++i)
        mask &= mask - 1;
    return std::countr_zero(mask);
}

int Excess(int value, int limit)
{
    return value > limit ? value - limit : 0;
}
int Shortfall(int value, int limit)
{
    return value < limit ? limit - value : 0;
}

// Counts kept per move, from which every steered figure follows.
struct Tally {
    std::array<int, 40> total{};
    std::array<std::array<int, 40>, kPieceCount> piece{};
    std::array<int, 40> companion{};  // drawn with 1 over the past 200

    void Apply(int index, NumberMask draw, int number, int delta)
    {
        total[static_cast<std::size_t>(number)] += delta;
        const int slot = SlotOfIndex(index);
        if (slot < 1)
            return;
        piece[static_cast<std::size_t>(PieceOfSlot(slot))][static_cast<std::size_t>(number)] += delta;
        if (draw & Bit(1))
            companion[static_cast<std::size_t>(number)] += delta;
    }
};

// How far the tally is from every steered figure; 0 when all hold.
int Penalty(const Tally& t)
{
    int penalty = 0;
    int pastMax = 0, pastMin = 1 << 20, tenMax = 0, tenMin = 1 << 20, withMax = 0, withMin = 1 << 20;
    std::array<int, 40> weighted{};
    for (int n = kLowestNumber; n <= kHighestNumber; ++n) {
        const auto i = static_cast<std::size_t>(n);
        if (n == kChartHighNumber)
            penalty += std::abs(t.total[i] - kChartHigh);
        else if (n == kChartLowNumber)
            penalty += std::abs(t.total[i] - kChartLow);
        else
            penalty += Excess(t.total[i], kChartHigh - 1) + Shortfall(t.total[i], kChartLow + 1);

        int past = 0;
        PieceCounts counts{};
        for (int piece = 0; piece < kPieceCount; ++piece) {
            counts[static_cast<std::size_t>(piece)] = t.piece[static_cast<std::size_t>(piece)][i];
            past += counts[static_cast<std::size_t>(piece)];
        }
        weighted[i] = WeightedCount(counts);
        penalty += Excess(past, kPastHigh) + Shortfall(past, kPastLow);
        pastMax = std::max(pastMax, past);
        pastMin = std::min(pastMin, past);

        const int ten = t.piece[kPieceCount - 1][i];
        penalty += Excess(ten, kPastTenHigh);
        tenMax = std::max(tenMax, ten);
        tenMin = std::min(tenMin, ten);

        if (n != 1) {
            penalty += Excess(t.companion[i], kCompanionHigh);
            withMax = std::max(withMax, t.companion[i]);
            withMin = std::min(withMin, t.companion[i]);
        }
    }
    penalty += Shortfall(pastMax, kPastHigh) + Excess(pastMin, kPastLow);
    penalty += Shortfall(tenMax, kPastTenHigh) + tenMin;
    penalty += Shortfall(withMax, kCompanionHigh) + withMin;

    // Ratings in 300ths; a move shifts one by 3 to 150, so a third is one step.
    const int hottest = weighted[kHottest];
    int ratingMiss = 0;
    for (int n = kLowestNumber; n <= kHighestNumber; ++n) {
        const int gap = hottest - weighted[static_cast<std::size_t>(n)];
        if (n == kHottest)
            continue;
        if (n == kColdest)
            ratingMiss += std::abs(gap - kColdestGap);
        else if (n == kRunnerUp)
            ratingMiss += Shortfall(gap, kRunnerUpGapLow) + Excess(gap, kRunnerUpGapHigh);
        else
            ratingMiss += Shortfall(gap, kOtherGapLow) + Excess(gap, kOtherGapHigh);
    }
    return penalty + (ratingMiss + 2) / 3;
}

NumberMask RandomCompletion(SeededRandom& random, NumberMask required, NumberMask forbidden)
{
    NumberMask draw = required;
    const NumberMask open = kAllNumbers & ~required & ~forbidden;
    const int choices = Popcount(open);
    std::vector<int> numbers;
    for (int k = 0; k < choices; ++k)
        numbers.push_back(NthNumber(open, k));
    random.Shuffle(numbers);
    for (int k = 0; Popcount(draw) < 5; ++k)
        draw |= Bit(numbers[static_cast<std::size_t>(k)]);
    return draw;
}

}  // namespace

void DrawLocks::PinInSlots(int number, const std::vector<int>& slots, int firstSlot, int lastSlot)
{
    for (int slot = firstSlot; slot <= lastSlot; ++slot) {
        const auto index = static_cast<std::size_t>(IndexOfSlot(slot));
        if (std::find(slots.begin(), slots.end(), slot) != slots.end())
            required[index] |= Bit(number);
        else
            forbidden[index] |= Bit(number);
    }
}

std::string DrawLocks::Conflict() const
{
    for (int i = 0; i < kDeliveredDrawCount; ++i) {
        const auto at = static_cast<std::size_t>(i);
        if ((required[at] & forbidden[at]) != 0 || Popcount(required[at]) > 5 ||
            Popcount(kAllNumbers & ~forbidden[at]) < 5)
            return "DrawIndex " + std::to_string(i) + " cannot be completed";
    }
    return {};
}

DrawLocks BuildLocks(const std::vector<int>& numberOneSlots, const std::map<int, std::vector<int>>& overdueSlots,
                     const std::vector<int>& numberSevenSlots)
{
    DrawLocks locks;
    // Slot 0 is DrawIndex 876, just before the span: number 1's gap of the
    // first drawing in the span starts after DrawIndex 875.
    locks.PinInSlots(1, numberOneSlots, 0, 200);
    locks.required[kNumberOneBeforeSpanIndex] |= Bit(1);
    for (const auto& [number, slots] : overdueSlots)
        locks.PinInSlots(number, slots, 1, 200);
    locks.PinInSlots(7, numberSevenSlots, PieceFirstSlot(kPieceCount - 1), 200);
    for (const auto& row : TellingRows()) {
        NumberMask mask = 0;
        for (auto n : row.draw.numbers)
            mask |= Bit(n);
        const auto at = static_cast<std::size_t>(row.index);
        // A telling row that contradicts a plan shows up as a conflict.
        locks.forbidden[at] |= kAllNumbers & ~mask;
        locks.required[at] |= mask;
    }
    return locks;
}

std::optional<std::vector<NumberMask>> SearchHistory(SeededRandom& random, const DrawLocks& locks, SearchReport* report)
{
    std::vector<NumberMask> draws(kDeliveredDrawCount);
    Tally tally;
    std::vector<int> movable;
    for (int i = 0; i < kDeliveredDrawCount; ++i) {
        const auto at = static_cast<std::size_t>(i);
        draws[at] = RandomCompletion(random, locks.required[at], locks.forbidden[at]);
        for (int k = 0; k < 5; ++k)
            tally.Apply(i, draws[at], NthNumber(draws[at], k), +1);
        if (Popcount(locks.required[at]) < 5 && Popcount(kAllNumbers & ~locks.forbidden[at]) > 5)
            movable.push_back(i);
    }

    // One move replaces one unlocked number of one draw by one the draw may
    // take. Moves that keep the penalty from rising are kept, so the repair
    // drifts at random wherever the figures do not care.
    int penalty = Penalty(tally);
    long moves = 0, accepted = 0;
    auto tryMove = [&](bool mustStayValid) {
        ++moves;
        const int index = movable[static_cast<std::size_t>(random.Below(static_cast<int>(movable.size())))];
        const auto at = static_cast<std::size_t>(index);
        const NumberMask draw = draws[at];
        const NumberMask removable = draw & ~locks.required[at];
        const NumberMask addable = kAllNumbers & ~draw & ~locks.forbidden[at];
        const int out = NthNumber(removable, random.Below(Popcount(removable)));
        const int in = NthNumber(addable, random.Below(Popcount(addable)));
        tally.Apply(index, draw, out, -1);
        tally.Apply(index, draw, in, +1);
        const int next = Penalty(tally);
        if (next <= penalty && (!mustStayValid || next == 0)) {
            draws[at] = (draw & ~Bit(out)) | Bit(in);
            penalty = next;
            ++accepted;
            return true;
        }
        tally.Apply(index, draw, in, -1);
        tally.Apply(index, draw, out, +1);
        return false;
    };

    while (penalty > 0 && moves < kRepairMoveLimit)
        tryMove(false);
    if (report)
        report->repairMoves = moves;
    if (penalty > 0)
        return std::nullopt;
    for (long washed = 0; washed < kWashOutMoves && moves < kRepairMoveLimit + 100 * kWashOutMoves;)
        washed += tryMove(true) ? 1 : 0;
    if (report)
        report->moves = moves;
    return draws;
}

std::vector<Draw> ToDraws(const std::vector<NumberMask>& masks)
{
    std::vector<Draw> draws;
    draws.reserve(masks.size());
    for (NumberMask mask : masks) {
        Draw d;
        for (int k = 0; k < 5; ++k)
            d.numbers[static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(NthNumber(mask, k));
        draws.push_back(d);
    }
    return draws;
}

}  // namespace varneth::generator
