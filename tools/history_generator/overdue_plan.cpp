// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/history_generator/overdue_plan.h"

#include "tools/history_generator/recent_blocks.h"

#include <functional>

namespace varneth::generator {
namespace {

// Chooses the recent slots of numbers 4, 2 and 33 in two stages: how many drawings each has per
// piece, then which slots hold them. ModelOf separates forced drawings from free slots, and the
// distributions built from it are combined into one weight per rating of 4; once that rating is
// picked, the other two are settled around it. The counts then stay fixed while slots are
// reshuffled until few enough coincide with number 1's. All picks share one random stream, so
// their order affects the result for a seed.
constexpr double kDrawShare = 5.0 / 39.0;
// The weighted count of a number drawn in all 200 slots, 4800. It is the last index of each
// distribution, so it must follow the weights and piece sizes.
constexpr int kMaxWeighted = 3 * 100 + 12 * 50 + 36 * 25 + 100 * 15 + 150 * 10;
constexpr int kPastHigh = 41;
constexpr int kPastLow = 15;
constexpr int kPastTenHigh = 5;
constexpr int kCompanionHigh = 7;
// Numbers besides 1, 2, 4 and 33 whose ratings must fit between 4's and 2's.
constexpr int kOtherNumbers = 35;

// One number over the recent pieces: drawings fixed by telling rows, and the
// free slots where it may or may not be drawn.
struct NumberModel {
    PieceCounts fixed{};
    std::array<std::vector<int>, kPieceCount> freeSlots;
    std::array<std::vector<double>, kPieceCount> pmf;  // of the free drawings
};

// Builds the chances of 0..n drawings in n free slots, each from the one before. For n = 10 the
// start is (34/39)^10, about 0.254, and one drawing gets 0.254 * 10 * 5/34, about 0.373. With n =
// 0 the single entry is 1.
std::vector<double> BinomialPmf(int n)
{
    // Products and quotients only, so the weights are the same on every IEEE platform.
    std::vector<double> pmf(static_cast<std::size_t>(n) + 1);
    double first = 1.0;
    for (int i = 0; i < n; ++i)
        first *= 1.0 - kDrawShare;
    pmf[0] = first;
    for (int k = 0; k < n; ++k)
        pmf[static_cast<std::size_t>(k) + 1] =
            pmf[static_cast<std::size_t>(k)] * (n - k) / (k + 1) * kDrawShare / (1.0 - kDrawShare);
    return pmf;
}

NumberModel ModelOf(int number)
{
    NumberModel model;
    std::array<bool, 202> telling{};
    for (const auto& row : TellingRows()) {
        const int slot = SlotOfIndex(row.index);
        if (slot < 1)
            continue;
        // The content of a telling row is settled even when it lacks the number, so its slot must
        // not count as free.
        telling[static_cast<std::size_t>(slot)] = true;
        if (row.draw.Contains(number))
            ++model.fixed[static_cast<std::size_t>(PieceOfSlot(slot))];
    }
    for (int slot = 1; slot <= 200; ++slot) {
        if (!telling[static_cast<std::size_t>(slot)])
            model.freeSlots[static_cast<std::size_t>(PieceOfSlot(slot))].push_back(slot);
    }
    for (int piece = 0; piece < kPieceCount; ++piece)
        model.pmf[static_cast<std::size_t>(piece)] =
            BinomialPmf(static_cast<int>(model.freeSlots[static_cast<std::size_t>(piece)].size()));
    return model;
}

using CountFilter = std::function<bool(const PieceCounts&)>;
using Visit = std::function<void(const PieceCounts&, double)>;

// Every combination of per-piece counts worth considering, with its probability.
void ForEachCounts(const NumberModel& model, const CountFilter& keep, const Visit& visit)
{
    // Compared with each piece's own chance, not with the product. The kept weights add up to
    // slightly less than 1, which PickWeighted absorbs by scaling with their total.
    constexpr double kNegligible = 1e-12;
    PieceCounts counts{};
    std::function<void(int, double)> recurse = [&](int piece, double weight) {
        if (piece == kPieceCount) {
            if (keep(counts))
                visit(counts, weight);
            return;
        }
        const auto& pmf = model.pmf[static_cast<std::size_t>(piece)];
        for (std::size_t k = 0; k < pmf.size(); ++k) {
            if (pmf[k] < kNegligible)
                continue;
            // The same array is overwritten for each combination, so a visitor that keeps it must
            // copy it, as PickCounts does.
            counts[static_cast<std::size_t>(piece)] =
                model.fixed[static_cast<std::size_t>(piece)] + static_cast<int>(k);
            recurse(piece + 1, weight * pmf[k]);
        }
    };
    recurse(0, 1.0);
}

// Entry w is the chance of passing `keep` with weighted count w; the entries add up to the chance
// of passing, not to 1.
std::vector<double> WeightedDistribution(const NumberModel& model, const CountFilter& keep)
{
    std::vector<double> distribution(kMaxWeighted + 1, 0.0);
    ForEachCounts(model, keep, [&](const PieceCounts& counts, double weight) {
        distribution[static_cast<std::size_t>(WeightedCount(counts))] += weight;
    });
    return distribution;
}

// Index drawn with probability proportional to weights[i]; -1 if all are 0.
int PickWeighted(SeededRandom& random, const std::vector<double>& weights)
{
    double total = 0.0;
    for (double w : weights)
        total += w;
    if (!(total > 0.0))
        return -1;
    // With weights {0, 1, 3} and a Unit of 0.5 the target goes 2, 2, 1, -2, so index 2 is
    // returned.
    double target = random.Unit() * total;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        target -= weights[i];
        if (target < 0.0 && weights[i] > 0.0)
            return static_cast<int>(i);
    }
    // Rounding can leave the target at or above 0 after the last subtraction; the last index with
    // weight is then taken.
    for (std::size_t i = weights.size(); i-- > 0;) {
        if (weights[i] > 0.0)
            return static_cast<int>(i);
    }
    return -1;
}

// Enumerates again and picks by probability among the combinations sharing one weighted count;
// four drawings in piece 0 weigh as much as one in piece 1. `weighted` must have positive weight
// under the same model and filter, or there is no option to index.
PieceCounts PickCounts(SeededRandom& random, const NumberModel& model, const CountFilter& keep, int weighted)
{
    std::vector<PieceCounts> options;
    std::vector<double> weights;
    ForEachCounts(model, keep, [&](const PieceCounts& counts, double weight) {
        if (WeightedCount(counts) == weighted) {
            options.push_back(counts);
            weights.push_back(weight);
        }
    });
    return options[static_cast<std::size_t>(PickWeighted(random, weights))];
}

double SumRange(const std::vector<double>& distribution, int from, int to)
{
    double sum = 0.0;
    for (int t = std::max(from, 0); t <= std::min(to, kMaxWeighted); ++t)
        sum += distribution[static_cast<std::size_t>(t)];
    return sum;
}

int Total(const PieceCounts& counts)
{
    int total = 0;
    for (int c : counts)
        total += c;
    return total;
}

// Free slots for the drawings beyond the telling rows, piece by piece.
std::vector<int> SpreadOverSlots(SeededRandom& random, const NumberModel& model, const PieceCounts& counts, int number)
{
    std::vector<int> slots;
    for (const auto& row : TellingRows()) {
        if (SlotOfIndex(row.index) >= 1 && row.draw.Contains(number))
            slots.push_back(SlotOfIndex(row.index));
    }
    for (int piece = 0; piece < kPieceCount; ++piece) {
        auto candidates = model.freeSlots[static_cast<std::size_t>(piece)];
        random.Shuffle(candidates);
        // Never negative and never more than the free slots, because ForEachCounts adds at most
        // that many to the fixed count.
        const int extra = counts[static_cast<std::size_t>(piece)] - model.fixed[static_cast<std::size_t>(piece)];
        slots.insert(slots.end(), candidates.begin(), candidates.begin() + extra);
    }
    return slots;
}

int Companions(const std::vector<int>& slots, const std::vector<int>& numberOneSlots)
{
    int together = 0;
    for (int slot : slots) {
        for (int one : numberOneSlots)
            together += slot == one ? 1 : 0;
    }
    return together;
}

}  // namespace

// Counts of {14, 7, 4, 4, 2}, as planned for number 1, give 42 + 84 + 144 + 400 + 300 = 970.
int WeightedCount(const PieceCounts& counts)
{
    int weighted = 0;
    for (int piece = 0; piece < kPieceCount; ++piece)
        weighted += kOverdueWeight[static_cast<std::size_t>(piece)] * counts[static_cast<std::size_t>(piece)];
    return weighted;
}

std::optional<OverduePlan> PlanOverdueNumbers(SeededRandom& random, const std::vector<int>& numberOneSlots)
{
    PieceCounts oneCounts{};
    for (int slot : numberOneSlots)
        ++oneCounts[static_cast<std::size_t>(PieceOfSlot(slot))];
    const int oneWeighted = WeightedCount(oneCounts);

    const NumberModel hottest = ModelOf(kHottest);
    const NumberModel coldest = ModelOf(kColdest);
    const NumberModel runnerUp = ModelOf(kRunnerUp);

    const CountFilter hotFits = [](const PieceCounts& c) { return Total(c) <= kPastHigh && c[4] <= kPastTenHigh; };
    const CountFilter coldFits = [](const PieceCounts& c) { return Total(c) >= kPastLow && c[4] <= kPastTenHigh; };
    const CountFilter any = [](const PieceCounts&) { return true; };

    const auto hotDist = WeightedDistribution(hottest, hotFits);
    const auto coldDist = WeightedDistribution(coldest, coldFits);
    const auto runnerDist = WeightedDistribution(runnerUp, coldFits);
    // No telling row among the recent slots holds 33, so its model is any free number's.
    const auto freeDist = WeightedDistribution(runnerUp, any);

    // Joint weight of W(4) = t: the other figures then pin or bound the rest.
    std::vector<double> joint(kMaxWeighted + 1, 0.0);
    // Starting at 1283 keeps the coldest number's index, t - kColdestGap, from falling below 0.
    for (int t = kColdestGap; t <= kMaxWeighted; ++t) {
        // Number 1 is already placed, so its rating limits t: at 970, t must lie in 986..2216.
        const int oneGap = t - oneWeighted;
        if (oneGap < kOtherGapLow || oneGap > kOtherGapHigh)
            continue;
        double others = 1.0;
        const double inRange = SumRange(freeDist, t - kOtherGapHigh, t - kOtherGapLow);
        // Treats the other numbers as independent and alike, so the chance that all 35 fit is one
        // number's chance to the 35th power.
        for (int i = 0; i < kOtherNumbers; ++i)
            others *= inRange;
        // At t = 1500 this asks for exactly 217 from the coldest, 239..252 from the runner-up and
        // 254..1484 from the others.
        joint[static_cast<std::size_t>(t)] = hotDist[static_cast<std::size_t>(t)] *
                                             coldDist[static_cast<std::size_t>(t - kColdestGap)] *
                                             SumRange(runnerDist, t - kRunnerUpGapHigh, t - kRunnerUpGapLow) * others;
    }
    const int hotWeighted = PickWeighted(random, joint);
    if (hotWeighted < 0)
        return std::nullopt;
    std::vector<double> runnerWindow(kMaxWeighted + 1, 0.0);
    for (int t = hotWeighted - kRunnerUpGapHigh; t <= hotWeighted - kRunnerUpGapLow; ++t) {
        if (t >= 0)
            runnerWindow[static_cast<std::size_t>(t)] = runnerDist[static_cast<std::size_t>(t)];
    }
    // Finds an entry with weight, since a positive joint weight already required some in this same
    // window.
    const int runnerWeighted = PickWeighted(random, runnerWindow);

    const PieceCounts hotCounts = PickCounts(random, hottest, hotFits, hotWeighted);
    const PieceCounts coldCounts = PickCounts(random, coldest, coldFits, hotWeighted - kColdestGap);
    const PieceCounts runnerCounts = PickCounts(random, runnerUp, coldFits, runnerWeighted);

    // Where the drawings fall inside each piece is free; only the companion
    // bound of the conjunction figures ties them to number 1.
    for (int attempt = 0; attempt < 10000; ++attempt) {
        OverduePlan plan;
        plan.drawnSlots[kHottest] = SpreadOverSlots(random, hottest, hotCounts, kHottest);
        plan.drawnSlots[kColdest] = SpreadOverSlots(random, coldest, coldCounts, kColdest);
        plan.drawnSlots[kRunnerUp] = SpreadOverSlots(random, runnerUp, runnerCounts, kRunnerUp);
        bool fits = true;
        for (const auto& [number, slots] : plan.drawnSlots)
            fits = fits && Companions(slots, numberOneSlots) <= kCompanionHigh;
        if (fits)
            return plan;
    }
    // The counts are not picked again, so nothing here means that these counts found no spread,
    // not that no plan exists.
    return std::nullopt;
}

}  // namespace varneth::generator
