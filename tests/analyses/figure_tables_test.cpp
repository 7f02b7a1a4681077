// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The windows' figures as tables of text: the rows "Copy Figures" puts on the clipboard.
#include "analyses/figure_table.h"
#include "analyses/number_chart.h"
#include "analyses/overdue_analysis.h"
#include "analyses/random_set.h"
#include "analyses/regression_analysis.h"
#include "analyses/skipping_analysis.h"
#include "analyses/trend_analysis.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace varneth {
namespace {

using Row = std::vector<std::string>;

TEST(FigureTitle, JoinsTheWindowAndItsSelectionAsOnePlainLine)
{
    // The selection parts follow the window name, each after a comma and a blank; without any
    // parts the name stands alone, with no trailing comma.
    EXPECT_EQ(FigureTitle("Frequency Analyzer", {"Past 200 Draws"}), "Frequency Analyzer, Past 200 Draws");
    EXPECT_EQ(FigureTitle("Random Numbers Generator"), "Random Numbers Generator");
    // The windows' padded texts lose their blanks; an empty part is left out.
    EXPECT_EQ(FigureTitle("Skipping Habit Table", {"Tested Number 7", "   ", "        Past 200 Draws       "}),
              "Skipping Habit Table, Tested Number 7, Past 200 Draws");
    // Blanks inside a part shrink too: the two before the 6 become one.
    EXPECT_EQ(FigureTitle("Enter New Data", {"Monday January  6, 1997"}), "Enter New Data, Monday January 6, 1997");
}

TEST(TabSeparated, TitleThenHeaderThenOneLinePerRowEachEndedByANewline)
{
    // The last cell of the second row is empty, yet its tab stays before the newline, so every
    // line keeps the same number of columns.
    const FigureTable table{"Window, Selection", {"a", "b"}, {{"1", "2"}, {"3", ""}}};
    EXPECT_EQ(TabSeparated(table), "Window, Selection\na\tb\n1\t2\n3\t\n");
}

TEST(FigureTables, NumberCountsAreOneRowPerNumber)
{
    // The counts start at zero and are indexed by the number itself, so place 0 belongs to no
    // number and row i of the table holds number i + 1: rows[19] is number 20.
    NumberCounts counts{};
    counts[1] = 30;
    counts[39] = 7;
    const FigureTable table = NumberCountTable("t", counts);
    EXPECT_EQ(table.header, (Row{"number", "count"}));
    ASSERT_EQ(table.rows.size(), 39u);
    EXPECT_EQ(table.rows.front(), (Row{"1", "30"}));
    EXPECT_EQ(table.rows[19], (Row{"20", "0"}));
    EXPECT_EQ(table.rows.back(), (Row{"39", "7"}));
}

TEST(FigureTables, RegressionRowsAreTheWindowsTextsWithoutPadding)
{
    RegressionFigures figures;
    // The spans are numbered from 1 and get the lengths 200, 100, 50, 25 and 10. The last has its
    // own divisor, because halving once more would give 12.
    for (int s = 1; s <= 5; ++s)
        figures.spans[s].length = 200 / (s == 5 ? 20 : 1 << (s - 1));
    figures.spans[1].frequencyText = "15.50";
    figures.spans[1].factorText = "0.30";
    figures.spans[1].correlationText = "0.0473";
    figures.spans[1].percentText = "0.223";
    // Dashes stand in for a figure in these texts. They are copied as they are, with just the
    // leading blank removed.
    figures.spans[5].factorText = " ---.--";
    figures.spans[5].correlationText = "--.---";
    const FigureTable table = RegressionTable("t", figures);
    ASSERT_EQ(table.rows.size(), 5u);
    EXPECT_EQ(table.rows[0], (Row{"200", "15.50", "0.30", "0.0473", "0.223"}));
    EXPECT_EQ(table.rows[4][0], "10");
    EXPECT_EQ(table.rows[4][2], "---.--");
    EXPECT_EQ(table.rows[4][3], "--.---");
}

TEST(FigureTables, OverdueRatingsAreOnTheChartsScaleToFourDecimals)
{
    OverdueFigures figures;
    // If the table read these values, row 2 would show 4.0000 instead of 10.0000.
    figures.values[2] = 4.0;  // the chart's raw units are not copied
    // 1/300 = 0.00333 comes out as 0.0033; ratings left unset print as 0.0000.
    figures.scaleRatings[1] = 1.0 / 300;
    figures.scaleRatings[2] = 10.0;
    const FigureTable table = OverdueTable("t", figures);
    EXPECT_EQ(table.rows[0], (Row{"1", "0.0033"}));
    EXPECT_EQ(table.rows[1], (Row{"2", "10.0000"}));
    EXPECT_EQ(table.rows[38], (Row{"39", "0.0000"}));
}

TEST(FigureTables, SkippingGapsRunFromZeroToNinetyNineOrMore)
{
    SkippingFigures figures;
    // The place in the array is the gap itself, so rows need no shift by one here, unlike the
    // tables per number. The last place gathers every gap of 99 or more, hence the label "99+".
    figures.gapCount[0] = 4;
    figures.gapCount[99] = 2;
    const FigureTable table = SkippingTable("t", figures);
    ASSERT_EQ(table.rows.size(), 100u);
    EXPECT_EQ(table.rows[0], (Row{"0", "4"}));
    EXPECT_EQ(table.rows[98], (Row{"98", "0"}));
    EXPECT_EQ(table.rows[99], (Row{"99+", "2"}));
}

TEST(FigureTables, TrendRowsAreTheDrawsFromTheFirstWithTheirDatesAndValues)
{
    TrendFigures figures;
    // The index column starts here and rises by one per row, and the date goes with the index: 1
    // is 1992-02-06, 2 is 1992-02-07.
    figures.from = 1;
    figures.points = {{8, 213}, {9, 214}};
    // The value column shows these to four decimals: 6.8/18 = 0.3778 and -2/3 = -0.6667. The
    // numbers in the points do not appear in the rows.
    figures.chartValues = {6.8 / 18, -2.0 / 3};
    const FigureTable table = TrendTable("t", figures);
    EXPECT_EQ(table.header, (Row{"index", "date", "value"}));
    ASSERT_EQ(table.rows.size(), 2u);
    EXPECT_EQ(table.rows[0], (Row{"1", "1992-02-06", "0.3778"}));
    EXPECT_EQ(table.rows[1], (Row{"2", "1992-02-07", "-0.6667"}));
}

TEST(FigureTables, DrawRowsAreConsecutiveFromTheFirstIndex)
{
    // The dates come from the index, as a Draw is given only its five numbers. They are not
    // consecutive days: index 0 is February 4 and index 1 is February 6.
    const std::vector<Draw> draws{Draw{{5, 8, 10, 30, 38}}, Draw{{2, 9, 12, 18, 21}}, Draw{}};
    const FigureTable table = DrawTable("t", 0, draws);
    EXPECT_EQ(table.header, (Row{"index", "date", "n1", "n2", "n3", "n4", "n5"}));
    ASSERT_EQ(table.rows.size(), 3u);
    EXPECT_EQ(table.rows[0], (Row{"0", "1992-02-04", "5", "8", "10", "30", "38"}));
    EXPECT_EQ(table.rows[1], (Row{"1", "1992-02-06", "2", "9", "12", "18", "21"}));
    // The next draw, not yet entered, has five empty places.
    EXPECT_EQ(table.rows[2], (Row{"2", "1992-02-07", "0", "0", "0", "0", "0"}));
}

TEST(FigureTables, TheRandomSetIsOneRowInAscendingOrder)
{
    // The set is given out of order on purpose, so the test fails if the table copies it without
    // sorting. There is no index or date column, since the set belongs to no draw.
    const FigureTable table = RandomSetTable("Random Numbers Generator", RandomSet{31, 4, 17, 39, 8});
    EXPECT_EQ(table.header, (Row{"n1", "n2", "n3", "n4", "n5"}));
    EXPECT_EQ(table.rows, (std::vector<Row>{{"4", "8", "17", "31", "39"}}));
}

}  // namespace
}  // namespace varneth
