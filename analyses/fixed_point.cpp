// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "analyses/fixed_point.h"

#include <cassert>
#include <charconv>
#include <cmath>

namespace varneth {
namespace {

std::uint64_t PowerOfTen(int decimals)
{
    std::uint64_t p = 1;
    for (int i = 0; i < decimals; ++i)
        p *= 10;
    return p;
}

}  // namespace

std::string FormatScaled(bool negative, std::uint64_t magnitude, int decimals)
{
    std::string digits = std::to_string(magnitude);
    const auto width = static_cast<std::size_t>(decimals) + 1;
    if (digits.size() < width)
        digits.insert(0, width - digits.size(), '0');
    if (decimals > 0)
        digits.insert(digits.size() - static_cast<std::size_t>(decimals), 1, '.');
    if (negative)
        digits.insert(digits.begin(), '-');
    return digits;
}

std::string FormatFixed(double v, int decimals)
{
    assert(decimals >= 0 && decimals <= 9);
    const bool negative = std::signbit(v) && v != 0.0;
    // With 1080 decimals std::to_chars writes the exact binary value of any
    // double (none has more than 1074 fractional digits); rounding that by
    // hand keeps halves away from zero, where its own rounding goes to even.
    if (!std::isfinite(v))
        return std::to_string(v);
    constexpr int kExactDecimals = 1080;
    std::string text(kExactDecimals + 320, '\0');
    const char* const end =
        std::to_chars(text.data(), text.data() + text.size(), std::fabs(v), std::chars_format::fixed, kExactDecimals)
            .ptr;
    text.resize(static_cast<std::size_t>(end - text.data()));
    const std::size_t point = text.find('.');
    std::string kept = text.substr(0, point) + text.substr(point + 1, static_cast<std::size_t>(decimals));
    const bool roundUp = text[point + 1 + static_cast<std::size_t>(decimals)] >= '5';
    // Propagate the carry through the kept digits.
    if (roundUp) {
        std::size_t i = kept.size();
        while (i > 0) {
            --i;
            if (kept[i] == '9') {
                kept[i] = '0';
            } else {
                kept[i] = static_cast<char>(kept[i] + 1);
                break;
            }
            if (i == 0)
                kept.insert(0, 1, '1');
        }
    }
    const std::size_t whole = kept.size() - static_cast<std::size_t>(decimals);
    std::string result = kept.substr(0, whole);
    if (decimals > 0)
        result.append(".").append(kept, whole);
    if (negative)
        result.insert(result.begin(), '-');
    return result;
}

std::string FormatFixedRatio(std::int64_t numerator, std::int64_t denominator, int decimals)
{
    assert(denominator != 0 && decimals >= 0 && decimals <= 9);
    const bool negative = (numerator < 0) != (denominator < 0) && numerator != 0;
    const auto num = static_cast<std::uint64_t>(numerator < 0 ? -numerator : numerator);
    const auto den = static_cast<std::uint64_t>(denominator < 0 ? -denominator : denominator);
    // Round half away from zero on the magnitude: floor((2 num 10^d + den) / (2 den)).
    const std::uint64_t scaled = num * PowerOfTen(decimals);
    const std::uint64_t magnitude = (2 * scaled + den) / (2 * den);
    return FormatScaled(negative, magnitude, decimals);
}

}  // namespace varneth
