#include "analyses/number_chart.h"

#include "history/span_tables.h"

#include <array>

namespace varneth {

NumberCounts CountRecentNumbers(const RecentDrawTable& recent, int firstSlot, int lastSlot)
{
    NumberCounts counts{};
    for (int k = firstSlot; k <= lastSlot; ++k) {
        for (auto n : recent[k].numbers)
            counts[n] += 1;
    }
    counts[0] = 0;  // an empty slot would count its zeros there
    return counts;
}

std::string_view SpanTitle(int span)
{
    static constexpr std::array<std::string_view, kSpanCount + 1> titles{
        "", "Past 200 Draws", "Past 100 Draws", "Past 50 Draws", "Past 25 Draws", "Past 10 Draws"};
    return titles.at(static_cast<std::size_t>(span));
}

}  // namespace varneth
