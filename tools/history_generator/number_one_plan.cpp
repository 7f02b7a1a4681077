// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/history_generator/number_one_plan.h"

#include "tools/history_generator/recent_blocks.h"

#include <array>
#include <utility>

namespace varneth::generator {
namespace {

// Per piece of slots: the drawings of number 1 and the sum of their slots.
// Span by span the figures are: past 200 31 drawings at position sum 3313,
// past 100 17 at 982, past 50 10 at 288, past 25 6 at 81, past 10 2 at 10;
// differencing the trailing spans gives these pieces.
constexpr std::array<int, kPieceCount> kCount{14, 7, 4, 4, 2};
constexpr std::array<int, kPieceCount> kSlotSum{631, 894, 657, 741, 390};

// The skipping cells of number 1 over the past 200 draws, as (gap, times),
// without the gap of 1 still open after DrawIndex 1075.
constexpr std::array<std::pair<int, int>, 14> kGaps{{
    {0, 3},
    {1, 3},
    {2, 5},
    {3, 1},
    {4, 3},
    {5, 4},
    {6, 3},
    {7, 1},
    {8, 2},
    {9, 1},
    {10, 1},
    {13, 1},
    {14, 1},
    {17, 2},
}};

// Telling rows that do not hold a 1; slot 199 holds one.
constexpr std::array<int, 8> kSlotsWithoutOne{1, 47, 48, 124, 196, 197, 198, 200};
constexpr int kLastSlot = 199;
constexpr int kDrawings = 31;
constexpr long kNodeBudget = 200000;

class Search {
public:
    explicit Search(SeededRandom& random) : random_(random)
    {
        for (const auto& [gap, times] : kGaps)
            left_[static_cast<std::size_t>(gap)] = times;
        for (int slot : kSlotsWithoutOne)
            barred_[static_cast<std::size_t>(slot)] = true;
    }

    bool Run() { return Place(-1); }
    bool Exhausted() const { return nodes_ > kNodeBudget; }
    const std::vector<int>& Slots() const { return slots_; }

private:
    // Whether `slot` may be number 1's next drawing given the pieces so far.
    bool Fits(int slot) const
    {
        if (slot > 200 || barred_[static_cast<std::size_t>(slot)] || slot < PieceFirstSlot(0))
            return false;
        const int piece = PieceOfSlot(slot);
        for (int earlier = 0; earlier < piece; ++earlier) {
            if (count_[earlier] != kCount[earlier] || sum_[earlier] != kSlotSum[earlier])
                return false;
        }
        const int count = count_[piece] + 1;
        const int sum = sum_[piece] + slot;
        const int more = kCount[piece] - count;
        if (more < 0)
            return false;
        const int last = PieceLastSlot(piece);
        const int least = more * slot + more * (more + 1) / 2;
        const int most = more * last - more * (more - 1) / 2;
        return sum + least <= kSlotSum[piece] && kSlotSum[piece] <= sum + most;
    }

    bool Place(int previous)
    {
        if (++nodes_ > kNodeBudget)
            return false;
        const int placed = static_cast<int>(slots_.size());
        if (placed == kDrawings)
            return previous == kLastSlot && count_[4] == kCount[4] && sum_[4] == kSlotSum[4];
        std::vector<int> gaps;
        for (int gap = 0; gap < static_cast<int>(left_.size()); ++gap) {
            if (left_[static_cast<std::size_t>(gap)] > 0)
                gaps.push_back(gap);
        }
        random_.Shuffle(gaps);
        for (int gap : gaps) {
            const int slot = previous + gap + 1;
            if (!Fits(slot))
                continue;
            const int piece = PieceOfSlot(slot);
            --left_[static_cast<std::size_t>(gap)];
            ++count_[piece];
            sum_[piece] += slot;
            slots_.push_back(slot);
            if (Place(slot))
                return true;
            slots_.pop_back();
            sum_[piece] -= slot;
            --count_[piece];
            ++left_[static_cast<std::size_t>(gap)];
            if (Exhausted())
                return false;
        }
        return false;
    }

    SeededRandom& random_;
    std::array<int, 18> left_{};
    std::array<bool, 202> barred_{};
    std::array<int, kPieceCount> count_{};
    std::array<int, kPieceCount> sum_{};
    std::vector<int> slots_;
    long nodes_ = 0;
};

}  // namespace

std::optional<NumberOnePlan> PlanNumberOne(SeededRandom& random)
{
    // A search that wanders into a barren part of the tree is cheaper to
    // restart with a new order than to finish.
    for (int attempt = 0; attempt < 1000; ++attempt) {
        Search search(random);
        if (search.Run())
            return NumberOnePlan{search.Slots()};
    }
    return std::nullopt;
}

}  // namespace varneth::generator
