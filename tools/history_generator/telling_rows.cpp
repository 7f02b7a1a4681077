// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/history_generator/telling_rows.h"

namespace varneth::generator {
namespace {

// Holds sixteen fixed draws as a compile-time table and hands it out by reference through
// TellingRows. The entries ascend by index from 0 to 1076, which is the last index of a history of
// kDeliveredDrawCount draws. Row turns plain ints into the typed fields, with the weekdays
// numbered from Sunday as DrawDate expects.
constexpr int Sunday = 0, Monday = 1, Tuesday = 2, Wednesday = 3, Thursday = 4, Friday = 5, Saturday = 6;

// Takes the date as month, day, but fills DrawDate as day, month: Row(1, Thursday, 2, 6, 1992,
// ...) gives {4, 6, 2, 1992}. The casts are needed because braces refuse to narrow an int
// parameter to std::uint8_t.
constexpr TellingRow Row(int index, int weekday, int month, int day, int year, int n1, int n2, int n3, int n4, int n5)
{
    return TellingRow{static_cast<DrawIndex>(index),
                      DrawDate{weekday, day, month, year},
                      Draw{{static_cast<std::uint8_t>(n1),
                            static_cast<std::uint8_t>(n2),
                            static_cast<std::uint8_t>(n3),
                            static_cast<std::uint8_t>(n4),
                            static_cast<std::uint8_t>(n5)}}};
}

constexpr std::array<TellingRow, 16> kTellingRows{
    Row(0, Tuesday, 2, 4, 1992, 5, 8, 10, 30, 38),
    Row(1, Thursday, 2, 6, 1992, 2, 9, 12, 18, 21),
    Row(2, Friday, 2, 7, 1992, 1, 6, 17, 30, 35),
    Row(3, Tuesday, 2, 11, 1992, 9, 10, 13, 14, 23),
    Row(4, Thursday, 2, 13, 1992, 3, 15, 30, 34, 38),
    Row(377, Friday, 7, 1, 1994, 5, 13, 18, 22, 37),
    Row(378, Tuesday, 7, 5, 1994, 5, 22, 23, 24, 39),
    Row(877, Monday, 6, 3, 1996, 5, 6, 25, 29, 39),
    Row(923, Tuesday, 8, 6, 1996, 8, 28, 31, 32, 35),
    Row(924, Wednesday, 8, 7, 1996, 4, 11, 13, 25, 28),
    Row(1000, Tuesday, 10, 22, 1996, 10, 13, 20, 22, 35),
    Row(1072, Thursday, 1, 2, 1997, 5, 9, 15, 20, 21),
    Row(1073, Friday, 1, 3, 1997, 3, 4, 6, 25, 37),
    Row(1074, Saturday, 1, 4, 1997, 4, 9, 14, 24, 25),
    Row(1075, Sunday, 1, 5, 1997, 1, 4, 25, 28, 35),
    Row(1076, Monday, 1, 6, 1997, 13, 20, 29, 32, 39),
};

}  // namespace

const std::array<TellingRow, 16>& TellingRows()
{
    return kTellingRows;
}

}  // namespace varneth::generator
