// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/draw.h"

namespace varneth {

bool Draw::Contains(int number) const
{
    for (auto n : numbers) {
        if (n == number)
            return true;
    }
    return false;
}

bool Draw::IsEmpty() const
{
    for (auto n : numbers) {
        if (n != 0)
            return false;
    }
    return true;
}

bool Draw::IsValid() const
{
    int previous = 0;
    for (auto n : numbers) {
        if (n <= previous || n > kHighestNumber)
            return false;
        previous = n;
    }
    return true;
}

}  // namespace varneth
