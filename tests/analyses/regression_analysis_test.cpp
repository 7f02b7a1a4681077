// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "analyses/regression_analysis.h"

#include "tests/analyses/analysis_fixtures.h"

#include <gtest/gtest.h>

namespace varneth {
namespace {

using testing::RotatingDraws;
using testing::WithNumber;

// 250 draws over 2..38; number 1 is drawn in exactly the given RecentDraws slots.
DrawStore OneInSlots(const std::vector<int>& slots)
{
    std::vector<Draw> archive = RotatingDraws(250, 2, 38);
    for (int slot : slots) {
        const std::size_t i = testing::ArchiveIndexOfSlot(archive, slot);
        archive[i] = WithNumber(archive[i], 1);
    }
    return DrawStore::FromArchive(archive);
}

struct RowCase {
    const char* name;
    std::vector<int> slots;  // RecentDraws slots holding number 1, all in the past 10
    const char* frequency;
    const char* factor;
    const char* correlation;
    const char* percent;
    LineSegment line;
};

TEST(RegressionFigures, PastTenRowsAreExact)
{
    const RowCase cases[] = {
        // L0 = 4/15 exactly: 72 pixels, where a binary sum of products gives 71.999.. and 129.
        {"positions 1 and 9", {191, 199}, "20.00", "-12.12", "-0.0870", "0.758", {591, 128, 617, 161}},
        // A steep fall puts the left end above the window: 161 - 19 - 144.
        {"positions 1 and 5", {191, 195}, "20.00", "-60.61", "-0.4352", "18.939", {591, -2, 617, 161}},
        {"positions 2 and 4", {192, 194}, "20.00", "-60.61", "-0.4352", "18.939", {591, -2, 617, 161}},
        {"symmetric: r is exactly 0", {191, 200}, "20.00", "0.00", "0.0000", "0.000", {591, 161, 617, 161}},
        {"not drawn", {}, "0.00", "0.00", "--.---", "--.---", {591, 161, 617, 161}},
        {"every draw",
         {191, 192, 193, 194, 195, 196, 197, 198, 199, 200},
         "100.0",
         "0.00",
         "--.---",
         "--.---",
         {591, 161, 617, 161}},
        {"newest only", {200}, "10.00", "54.55", "0.5222", "27.273", {591, 308, 617, 161}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const RegressionFigures f = ComputeRegressionFigures(OneInSlots(c.slots).RecentDraws(), 1);
        const RegressionSpan& row = f.spans[5];
        EXPECT_EQ(row.drawings, static_cast<int>(c.slots.size()));
        EXPECT_EQ(row.frequencyText, c.frequency);
        EXPECT_EQ(row.factorText, c.factor);
        EXPECT_EQ(row.correlationText, c.correlation);
        EXPECT_EQ(row.percentText, c.percent);
        EXPECT_EQ(row.line, c.line);
    }
}

TEST(RegressionFigures, FieldsAreDrawnAtTheirFixedWidths)
{
    const RegressionFigures none = ComputeRegressionFigures(OneInSlots({}).RecentDraws(), 1);
    for (int s = 1; s <= 5; ++s) {
        const RegressionSpan& row = none.spans[s];
        EXPECT_EQ(row.frequencyField, " 0.00%");
        EXPECT_EQ(row.factorField, "   0.00");
        EXPECT_EQ(row.correlationField, "  --.---");
        EXPECT_EQ(row.percentField, "{--.---%}");
        // A number never drawn has a flat line at the span's base height.
        EXPECT_EQ(row.line, (LineSegment{3 * Span(s).startSlot + 18, 331 - 34 * s, 617, 331 - 34 * s}));
    }

    const RegressionFigures everyDraw =
        ComputeRegressionFigures(OneInSlots({191, 192, 193, 194, 195, 196, 197, 198, 199, 200}).RecentDraws(), 1);
    const RegressionSpan& every = everyDraw.spans[5];
    EXPECT_EQ(every.frequencyField, "100.0%") << "100 % must fit the six characters of its field";
    EXPECT_EQ(every.startHeight, 270);
    EXPECT_EQ(every.endHeight, 270);

    const RegressionFigures twice = ComputeRegressionFigures(OneInSlots({191, 199}).RecentDraws(), 1);
    const RegressionSpan& row = twice.spans[5];
    EXPECT_EQ(row.factorField, " -12.12");
    EXPECT_EQ(row.correlationField, " -0.0870");
    EXPECT_EQ(row.percentField, "{ 0.758%}");
    EXPECT_EQ(row.startHeight, 72);
    EXPECT_EQ(row.endHeight, 39);
}

TEST(RegressionFigures, TinyNegativeValuesKeepTheirMinus)
{
    // One drawing at position 100 of 200: 2 Sxy = 200 - 201 = -1, so the slope
    // rounds to zero digits but stays negative; the percent, a square, does not.
    const RegressionFigures f = ComputeRegressionFigures(OneInSlots({100}).RecentDraws(), 1);
    const RegressionSpan& row = f.spans[1];
    EXPECT_EQ(row.frequencyText, "0.50");
    EXPECT_EQ(row.factorText, "-0.00");
    EXPECT_EQ(row.correlationText, "-0.0006");
    EXPECT_EQ(row.percentText, "0.000");
    // The other spans do not reach slot 100.
    EXPECT_EQ(f.spans[2].drawings, 0);
}

TEST(RegressionFigures, DrawingLinesMarkTheSlotsHoldingTheNumber)
{
    const RegressionFigures f = ComputeRegressionFigures(OneInSlots({1, 57, 200}).RecentDraws(), 1);
    int marked = 0;
    for (int i = 1; i <= 200; ++i)
        marked += f.drawn[i] ? 1 : 0;
    EXPECT_EQ(marked, 3);
    EXPECT_TRUE(f.drawn[1]);
    EXPECT_TRUE(f.drawn[57]);
    EXPECT_TRUE(f.drawn[200]);
    EXPECT_EQ(RegressionSlotX(1), 21);
    EXPECT_EQ(RegressionSlotX(200), 618);
    // Each line starts at its span's first slot and ends at x 617 on its base.
    const int starts[] = {21, 321, 471, 546, 591};
    for (int s = 1; s <= 5; ++s) {
        EXPECT_EQ(f.spans[s].line.x1, starts[s - 1]);
        EXPECT_EQ(f.spans[s].line.x2, 617);
        EXPECT_EQ(f.spans[s].line.y2, 331 - 34 * s);
        EXPECT_EQ(f.spans[s].line.y1, f.spans[s].line.y2 + f.spans[s].endHeight - f.spans[s].startHeight);
    }
}

}  // namespace
}  // namespace varneth
