#include "analyses/skipping_analysis.h"

#include <cassert>

namespace varneth {
namespace {

constexpr std::array<int, kAllDrawsSpan + 1> kSpanLengths{0, 200, 100, 50, 25, 10, 0};
constexpr std::array<std::string_view, kAllDrawsSpan + 1> kSpanTexts{
    "",
    "        Past 200 Draws                  ",
    "        Past 100 Draws                  ",
    "         Past 50 Draws                   ",
    "         Past 25 Draws                   ",
    "         Past 10 Draws                   ",
    "  Draws since February 4, 1992",
};

}  // namespace

SkippingFigures ComputeSkippingFigures(const std::vector<Draw>& archive, int testedNumber, int drawsToTest)
{
    assert(testedNumber >= kLowestNumber && testedNumber <= kHighestNumber);
    assert(drawsToTest >= 1 && drawsToTest <= kAllDrawsSpan);
    SkippingFigures f;
    f.testedNumber = testedNumber;
    f.span = drawsToTest;
    const int drawCount = static_cast<int>(archive.size());
    f.spanLength = drawsToTest == kAllDrawsSpan ? drawCount : kSpanLengths[drawsToTest];
    f.spanText = kSpanTexts[drawsToTest];

    const int last = drawCount - 1;
    const int firstTallied = last - f.spanLength + 1;
    const auto tally = [&f](int gap) { f.gapCount[gap <= 98 ? gap : 99] += 1; };
    int prev = 0;  // DrawIndex just after the latest drawing seen
    for (int i = 0; i <= last; ++i) {
        if (!archive[i].Contains(testedNumber))
            continue;
        const int gap = i - prev;
        prev = i + 1;
        if (i >= firstTallied)
            tally(gap);
    }
    // The gap still open after the latest drawing counts whatever the span.
    if (prev <= last)
        tally(last + 1 - prev);
    return f;
}

}  // namespace varneth
