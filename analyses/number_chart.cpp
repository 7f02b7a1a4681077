#include "analyses/number_chart.h"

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

}  // namespace varneth
