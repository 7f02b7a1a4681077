#pragma once

#include "history/draw.h"

#include <vector>

namespace varneth::testing {

// A valid archive of `count` draws; draw i is unique enough to trace slots
// back to indexes.
inline std::vector<Draw> MakeArchive(int count)
{
    std::vector<Draw> archive;
    archive.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        Draw d;
        const int base = i % 35;
        for (int p = 0; p < 5; ++p)
            d.numbers[p] = static_cast<std::uint8_t>(base + p + 1);
        archive.push_back(d);
    }
    return archive;
}

}  // namespace varneth::testing
