// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/history_generator/delivered_figures.h"

#include "analyses/conjunction_analysis.h"
#include "analyses/fixed_point.h"
#include "analyses/frequency_analysis.h"
#include "analyses/frequency_chart.h"
#include "analyses/overdue_analysis.h"
#include "analyses/regression_analysis.h"
#include "analyses/skipping_analysis.h"
#include "analyses/trend_analysis.h"
#include "history/draw_calendar.h"
#include "history/draw_store.h"
#include "tools/history_generator/telling_rows.h"

#include <algorithm>
#include <functional>
#include <sstream>
#include <tuple>
#include <utility>

namespace varneth::generator {
namespace {

// Everything the checks read, computed once.
struct Computed {
    // Must stay the first member: members are initialised in the order of declaration, and most of
    // the figures below are computed from this store.
    DrawStore store;
    FrequencyFigures past200;
    FrequencyFigures past10;
    RegressionFigures one;
    RegressionFigures seven;
    ConjunctionFigures oneWith;
    OverdueFigures overdue;
    SkippingFigures oneGaps;
    FrequencyChartFigures chart;
    TrendFigures trendFive;
    TrendFigures trendOne;

    // Frequency, regression, conjunction and overdue figures read the recent table, while
    // skipping, chart and trend figures read the full archive. The chart runs through index
    // kDeliveredDrawCount - 1, which is 1076, so the archive must have the delivered length;
    // CheckDeliveredFigures tests that first.
    explicit Computed(const std::vector<Draw>& archive)
        : store(DrawStore::FromArchive(archive)),
          past200(ComputeFrequencyFigures(store.RecentDraws(), 1)),
          past10(ComputeFrequencyFigures(store.RecentDraws(), 5)),
          one(ComputeRegressionFigures(store.RecentDraws(), 1)),
          seven(ComputeRegressionFigures(store.RecentDraws(), 7)),
          oneWith(ComputeConjunctionFigures(store.RecentDraws(), 1, 1)),
          overdue(ComputeOverdueFigures(store.RecentDraws())),
          oneGaps(ComputeSkippingFigures(archive, 1, 1)),
          chart(ComputeFrequencyChartFigures(archive, static_cast<DrawIndex>(kDeliveredDrawCount - 1))),
          trendFive(ComputeTrendFigures(archive, 0, 5)),
          trendOne(ComputeTrendFigures(archive, 0, 1))
    {
    }
};

using Reading = std::function<std::string(const Computed&)>;

// One check: the expected text and a function that produces the actual text from Computed. The
// functions run after the Add function that made them has returned, so they must capture values
// and not references to its locals.
struct Figure {
    FigureGroup group;
    std::string name;
    std::string expected;
    Reading read;
};

std::string Text(int value)
{
    return std::to_string(value);
}

// Puts one space between items and none at the ends; an empty range gives an empty string. Several
// values thus fit into one check, and a missing or extra item changes the text.
template <typename Range>
std::string Joined(const Range& items)
{
    std::ostringstream out;
    bool first = true;
    for (const auto& item : items) {
        out << (first ? "" : " ") << item;
        first = false;
    }
    return out.str();
}

std::string NumbersOf(const Draw& d)
{
    // Widened to int so that the stream writes digits; a byte-sized element would come out as a
    // character.
    return Joined(std::vector<int>(d.numbers.begin(), d.numbers.end()));
}

// Marks as "height:value" with a trailing "*" on the labelled ones.
std::string MarksText(const std::vector<ScaleMark>& marks)
{
    std::vector<std::string> items;
    for (const auto& m : marks)
        items.push_back(Text(m.height) + ":" + Text(m.value) + (m.labelled ? "*" : ""));
    return Joined(items);
}

// Builds the expected marks from the rule instead of listing them. With scale 12, low 15, 27 marks
// and step 2 it starts "12:16* 24:17" and ends "324:42*": each mark is one value and `scale`
// pixels further up, and multiples of the step are labelled.
std::string RegularMarks(int scale, int low, int count, int step)
{
    std::vector<ScaleMark> marks;
    for (int k = 1; k <= count; ++k)
        marks.push_back({k * scale, low + k, (low + k) % step == 0});
    return MarksText(marks);
}

// The numbers whose count equals `value`.
std::string NumbersAt(const NumberCounts& counts, int value)
{
    std::vector<int> numbers;
    for (int n = kLowestNumber; n <= kHighestNumber; ++n) {
        // Counts are indexed by the number itself, not from 0. A tie yields several numbers in the
        // text, so an expected "13" also says that no other number shares the count.
        if (counts[static_cast<std::size_t>(n)] == value)
            numbers.push_back(n);
    }
    return Joined(numbers);
}

std::string PointText(int x, int y)
{
    std::ostringstream out;
    out << '(' << x << ", " << y << ')';
    return out.str();
}

std::string LineText(const LineSegment& l)
{
    // The ends are written in stored order, so a segment running the other way would not match.
    return PointText(l.x1, l.y1) + " to " + PointText(l.x2, l.y2);
}

std::string PointText(const TrendPoint& p)
{
    return PointText(p.x, p.y);
}

// Cells first..last of a gap tally, an empty cell as "-".
std::string CellsText(const SkippingFigures& f, int first, int last)
{
    // Both ends are included, so 10 to 19 gives ten cells. Keeping "-" for an empty cell holds the
    // later counts at their positions in the text.
    std::vector<std::string> cells;
    for (int g = first; g <= last; ++g) {
        const int c = f.gapCount[static_cast<std::size_t>(g)];
        cells.push_back(c > 0 ? Text(c) : "-");
    }
    return Joined(cells);
}

void AddHistoryFigures(std::vector<Figure>& figures)
{
    const auto g = FigureGroup::History;
    // The two values together account for the 1077 draws: five full turns of 200 and 77 more.
    figures.push_back({g, "RingHead", "77", [](const Computed& c) { return Text(c.store.History().RingHead); }});
    figures.push_back({g, "RingCycles", "5", [](const Computed& c) { return Text(c.store.History().RingCycles); }});
    // Where the ring keeps three of the telling rows.
    for (const auto& [ringSlot, index] : std::vector<std::pair<int, int>>{{1, 1000}, {78, 877}, {77, 1076}}) {
        // A draw's slot is its index modulo 200, plus 1: 1000 goes to slot 1, 877 to slot 78 and
        // 1076 to slot 77. If no telling row has the index, the text stays empty and cannot match
        // five numbers.
        std::string expected;
        for (const auto& row : TellingRows()) {
            if (row.index == index)
                expected = NumbersOf(row.draw);
        }
        const auto at = static_cast<std::size_t>(ringSlot);
        figures.push_back({g, "ring slot " + Text(ringSlot), expected, [at](const Computed& c) {
                               return NumbersOf(c.store.History().DrawRing[at]);
                           }});
    }
    for (const auto& row : TellingRows()) {
        // Copied out of the row so that the functions below can capture it by value.
        const int index = row.index;
        figures.push_back({g, "DrawIndex " + Text(index) + " numbers", NumbersOf(row.draw), [index](const Computed& c) {
                               return NumbersOf(c.store.DrawArchive()[static_cast<std::size_t>(index)]);
                           }});
        // The date follows from the index alone, so this reading ignores the computed figures and
        // checks the calendar rule.
        figures.push_back({g, "DrawIndex " + Text(index) + " date", FormatDrawDate(row.date), [index](const Computed&) {
                               return FormatDrawDate(DrawDateOf(static_cast<DrawIndex>(index)));
                           }});
    }
}

void AddFrequencyFigures(std::vector<Figure>& figures)
{
    const auto g = FigureGroup::Frequency;
    using F = FrequencyFigures;
    // The pointer to member tells which FrequencyFigures of Computed a row reads, so one loop
    // serves both spans.
    const std::vector<std::tuple<std::string, F Computed::*, int, int, int, int, int>> spans{
        // span, figures, high, low, scale, step, marks
        {"past 200", &Computed::past200, 41, 15, 12, 2, 27},
        {"past 10", &Computed::past10, 5, 0, 66, 1, 5},
    };
    for (const auto& [span, member, high, low, scale, step, markCount] : spans) {
        // A plain copy, because before C++20 a lambda cannot capture a structured binding.
        const auto m = member;
        figures.push_back({g, span + " high", Text(high), [m](const Computed& c) { return Text((c.*m).high); }});
        figures.push_back({g, span + " low", Text(low), [m](const Computed& c) { return Text((c.*m).low); }});
        figures.push_back({g, span + " scale", Text(scale), [m](const Computed& c) { return Text((c.*m).scale); }});
        figures.push_back({g, span + " step", Text(step), [m](const Computed& c) { return Text((c.*m).step); }});
        // Comparing the whole list covers the number of marks, their heights, their values and
        // which of them are labelled.
        figures.push_back({g, span + " marks", RegularMarks(scale, low, markCount, step), [m](const Computed& c) {
                               return MarksText((c.*m).marks);
                           }});
    }
}

void AddRegressionFigures(std::vector<Figure>& figures)
{
    const auto g = FigureGroup::Regression;
    // The figures are kept as texts because the comparison is on the formatted result, including
    // its rounding and number of decimals.
    struct Row {
        RegressionFigures Computed::*figures;
        int number;
        int span;
        const char* frequency;
        const char* factor;
        const char* correlation;
        const char* percent;
        const char* line;  // empty: not checked
    };
    // The columns support each other. A correlation of 0.1139 squared is 0.01297, which fits the
    // percent 1.297, and the frequency 15.50 for span 1 is 31 draws in 200, the count expected by
    // the conjunction check. The lines share the right end 617 and start further right with each
    // span, from 21 to 591.
    const std::vector<Row> rows{
        {&Computed::one, 1, 1, "15.50", "0.30", "0.0473", "0.223", "(21, 313) to (617, 297)"},
        {&Computed::one, 1, 2, "17.00", "1.48", "0.1139", "1.297", "(321, 303) to (617, 263)"},
        {&Computed::one, 1, 3, "20.00", "3.17", "0.1143", "1.307", "(471, 271) to (617, 229)"},
        {&Computed::one, 1, 4, "24.00", "2.31", "0.0390", "0.152", "(546, 211) to (617, 195)"},
        {&Computed::one, 1, 5, "20.00", "-12.12", "-0.0870", "0.758", "(591, 128) to (617, 161)"},
        {&Computed::seven, 7, 5, "20.00", "-60.61", "-0.4352", "18.939", ""},
    };
    for (const auto& row : rows) {
        const auto m = row.figures;
        // `spans` is indexed by the span's own number, 1 to 5, with no shift to 0.
        const auto s = static_cast<std::size_t>(row.span);
        const std::string prefix = "number " + Text(row.number) + " span " + Text(row.span) + " ";
        figures.push_back({g, prefix + "frequency", row.frequency, [m, s](const Computed& c) {
                               return (c.*m).spans[s].frequencyText;
                           }});
        figures.push_back(
            {g, prefix + "factor", row.factor, [m, s](const Computed& c) { return (c.*m).spans[s].factorText; }});
        figures.push_back({g, prefix + "correlation", row.correlation, [m, s](const Computed& c) {
                               return (c.*m).spans[s].correlationText;
                           }});
        figures.push_back(
            {g, prefix + "percent", row.percent, [m, s](const Computed& c) { return (c.*m).spans[s].percentText; }});
        // Tests the first character, so an empty text adds no line check. The row for number 7
        // therefore gives four checks and the others five.
        if (*row.line)
            figures.push_back(
                {g, prefix + "line", row.line, [m, s](const Computed& c) { return LineText((c.*m).spans[s].line); }});
    }
}

void AddConjunctionFigures(std::vector<Figure>& figures)
{
    const auto g = FigureGroup::Conjunction;
    const std::string p = "number 1 past 200 ";
    figures.push_back({g, p + "drawn", "31", [](const Computed& c) { return Text(c.oneWith.drawn); }});
    // Converted to std::string because a Reading returns one.
    figures.push_back(
        {g, p + "times text", "Times", [](const Computed& c) { return std::string(c.oneWith.timesText); }});
    figures.push_back({g, p + "high", "7", [](const Computed& c) { return Text(c.oneWith.high); }});
    figures.push_back({g, p + "low", "0", [](const Computed& c) { return Text(c.oneWith.low); }});
    figures.push_back({g, p + "factor", "45", [](const Computed& c) { return Text(c.oneWith.factor); }});
    figures.push_back({g, p + "step", "1", [](const Computed& c) { return Text(c.oneWith.step); }});
    // Label text rows: 347 - height.
    figures.push_back({g, p + "label rows", "1@302 2@257 3@212 4@167 5@122 6@77 7@32", [](const Computed& c) {
                           // With the factor 45, value 1 has height 45 and its text row is 347 -
                           // 45 = 302; value 7 has height 315 and row 32. Larger values sit higher
                           // on the surface, so their rows are smaller.
                           std::vector<std::string> labels;
                           for (const auto& m : c.oneWith.labels)
                               labels.push_back(Text(m.value) + "@" + Text(347 - m.height));
                           return Joined(labels);
                       }});
}

void AddOverdueFigures(std::vector<Figure>& figures)
{
    const auto g = FigureGroup::Overdue;
    figures.push_back({g, "spread", "4.2767", [](const Computed& c) { return FormatFixed(c.overdue.high, 4); }});
    figures.push_back({g, "factor", "77", [](const Computed& c) { return Text(c.overdue.factor); }});
    // Bars as number:height for the hottest (the only zero bar) and the two
    // tallest (the only ones of 320 pixels or more).
    figures.push_back({g, "zero bars", "4:0 stub", [](const Computed& c) {
                           // The text names each bar of height 0 and says whether it is drawn as a
                           // stub, meaning its top is at kStubTopY and it has no guideline. A
                           // second zero bar or a wrong shape changes the text.
                           std::vector<std::string> items;
                           for (int n = kLowestNumber; n <= kHighestNumber; ++n) {
                               const auto& bar = c.overdue.bars[static_cast<std::size_t>(n)];
                               if (bar.height == 0)
                                   items.push_back(Text(n) + ":0" +
                                                   (bar.top == kStubTopY && !bar.guideline ? " stub" : " not a stub"));
                           }
                           return Joined(items);
                       }});
    figures.push_back({g, "tallest bars", "2:328 33:320", [](const Computed& c) {
                           // Heights are stored negated so that the plain ascending sort puts the
                           // tallest first and, among equals, the lower number. Here (-328, 2)
                           // comes before (-320, 33), and the sign is turned back when the text is
                           // built.
                           std::vector<std::pair<int, int>> tall;
                           for (int n = kLowestNumber; n <= kHighestNumber; ++n) {
                               const int h = c.overdue.bars[static_cast<std::size_t>(n)].height;
                               if (h >= 320)
                                   tall.push_back({-h, n});
                           }
                           std::sort(tall.begin(), tall.end());
                           std::vector<std::string> items;
                           for (const auto& [h, n] : tall)
                               items.push_back(Text(n) + ":" + Text(-h));
                           return Joined(items);
                       }});
}

void AddSkippingFigures(std::vector<Figure>& figures)
{
    const auto g = FigureGroup::Skipping;
    const std::string p = "number 1 past 200 ";
    figures.push_back(
        {g, p + "row 0", "3 4 5 1 3 4 3 1 2 1", [](const Computed& c) { return CellsText(c.oneGaps, 0, 9); }});
    figures.push_back(
        {g, p + "row 10", "1 - - 1 1 - - 2 - -", [](const Computed& c) { return CellsText(c.oneGaps, 10, 19); }});
    // The two rows above add up to 27 and 5, which already makes 32. The total over the whole
    // tally therefore also shows a count that landed in a cell after 19.
    figures.push_back({g, p + "gaps tallied", "32", [](const Computed& c) {
                           int total = 0;
                           for (int count : c.oneGaps.gapCount)
                               total += count;
                           return Text(total);
                       }});
}

void AddFrequencyChartFigures(std::vector<Figure>& figures)
{
    const auto g = FigureGroup::FrequencyChart;
    const std::string p = "through 1076 ";
    figures.push_back({g, p + "high", "163", [](const Computed& c) { return Text(c.chart.high); }});
    figures.push_back(
        {g, p + "numbers at high", "13", [](const Computed& c) { return NumbersAt(c.chart.counts, c.chart.high); }});
    figures.push_back({g, p + "low", "114", [](const Computed& c) { return Text(c.chart.low); }});
    figures.push_back(
        {g, p + "numbers at low", "2", [](const Computed& c) { return NumbersAt(c.chart.counts, c.chart.low); }});
    // The expected text comes from the exact ratio 331 / 49, where 49 is the high 163 less the low
    // 114, formatted to the same six decimals as the reading.
    figures.push_back({g, p + "scale", FormatFixedRatio(331, 49, 6), [](const Computed& c) {
                           return FormatFixed(c.chart.scale, 6);
                       }});
    figures.push_back({g, p + "step", "3", [](const Computed& c) { return Text(c.chart.step); }});
    figures.push_back(
        {g, p + "marks", "49", [](const Computed& c) { return Text(static_cast<int>(c.chart.marks.size())); }});
    // Labels are the multiples of the step 3 above the low 114, so they run from 117 to 162.
    // Heights are given just for the two ends: 117 is three values up, 3 * 331 / 49 = 20.3,
    // expected as 20, and 162 is 48 up, 324.2, expected as 324.
    figures.push_back({g,
                       p + "labels",
                       "117:20 120 123 126 129 132 135 138 141 144 147 150 153 156 159 162:324",
                       [](const Computed& c) {
                           // Pointers suffice here because the marks belong to the constant
                           // Computed, which outlives this call.
                           std::vector<const ScaleMark*> labelled;
                           for (const auto& m : c.chart.marks) {
                               if (m.labelled)
                                   labelled.push_back(&m);
                           }
                           std::vector<std::string> items;
                           for (std::size_t i = 0; i < labelled.size(); ++i) {
                               std::ostringstream item;
                               item << labelled[i]->value;
                               // The first and last labels carry their height. With a single label
                               // both conditions hold and it is still written once.
                               if (i == 0 || i + 1 == labelled.size())
                                   item << ':' << labelled[i]->height;
                               items.push_back(item.str());
                           }
                           return Joined(items);
                       }});
    figures.push_back({g, p + "To line ending", " (1077 Draws)", [](const Computed&) {
                           const auto last = static_cast<DrawIndex>(kDeliveredDrawCount - 1);
                           const std::string line = FormatChartEnd(last, FormatDrawDate(DrawDateOf(last)));
                           // Drops the first 29 characters and compares the rest. substr throws
                           // when the start lies past the end, so a shorter line is returned whole
                           // and shows up as a mismatch. The count in the ending is the last index
                           // plus one, 1076 + 1.
                           return line.size() >= 29 ? line.substr(29) : line;
                       }});
}

void AddTrendFigures(std::vector<Figure>& figures)
{
    const auto g = FigureGroup::Trend;
    const std::string p = "from 0 ";
    // Starting at 0, an end of 599 is inclusive and covers the 600 draws named in the span text
    // below.
    figures.push_back({g, p + "end", "599", [](const Computed& c) { return Text(c.trendOne.end); }});
    // Turns the end index into a date and looks its weekday up by name, so it depends on both the
    // trend's end and the calendar.
    figures.push_back({g, p + "end weekday", "Thursday", [](const Computed& c) {
                           return std::string(
                               WeekdayNames[static_cast<std::size_t>(DrawDateOf(c.trendOne.end).weekday)]);
                       }});
    figures.push_back({g, p + "span text", "600  Draws", [](const Computed& c) { return c.trendOne.spanText; }});
    // front() on an empty vector is undefined, so a trend without points reads as "none" and fails
    // the comparison instead.
    figures.push_back({g, p + "number 5 first point", "(8, 213)", [](const Computed& c) {
                           return c.trendFive.points.empty() ? "none" : PointText(c.trendFive.points.front());
                       }});
    figures.push_back({g, p + "number 1 first point", "(8, 221)", [](const Computed& c) {
                           return c.trendOne.points.empty() ? "none" : PointText(c.trendOne.points.front());
                       }});
}

}  // namespace

// Returns views of string literals, which stay valid for the whole run. There is no default case,
// so a compiler can warn when a new group is not handled; a value outside the enumerators falls
// through to "Unknown".
std::string_view GroupName(FigureGroup group)
{
    switch (group) {
    case FigureGroup::History:
        return "History";
    case FigureGroup::Frequency:
        return "Frequency";
    case FigureGroup::Regression:
        return "Regression";
    case FigureGroup::Conjunction:
        return "Conjunction";
    case FigureGroup::Overdue:
        return "Overdue";
    case FigureGroup::Skipping:
        return "Skipping";
    case FigureGroup::FrequencyChart:
        return "FrequencyChart";
    case FigureGroup::Trend:
        return "Trend";
    }
    return "Unknown";
}

// Returns expected and actual texts side by side and does not compare them; that is left to the
// caller. The order is DrawCount first, then the groups in the order of the Add calls.
std::vector<FigureCheck> CheckDeliveredFigures(const std::vector<Draw>& archive)
{
    // An archive of another length ends here with a single mismatching DrawCount entry. The
    // readings use fixed indices up to 1076 and the expected values hold for the delivered draws,
    // so nothing further is computed.
    if (static_cast<int>(archive.size()) != kDeliveredDrawCount)
        return {{FigureGroup::History, "DrawCount", Text(kDeliveredDrawCount), Text(static_cast<int>(archive.size()))}};

    std::vector<Figure> figures;
    AddHistoryFigures(figures);
    AddFrequencyFigures(figures);
    AddRegressionFigures(figures);
    AddConjunctionFigures(figures);
    AddOverdueFigures(figures);
    AddSkippingFigures(figures);
    AddFrequencyChartFigures(figures);
    AddTrendFigures(figures);

    // Built once, after the length check, and shared by all the readings below.
    const Computed computed(archive);
    std::vector<FigureCheck> checks;
    checks.push_back({FigureGroup::History, "DrawCount", Text(kDeliveredDrawCount), Text(computed.store.DrawCount())});
    for (const auto& f : figures)
        checks.push_back({f.group, f.name, f.expected, f.read(computed)});
    return checks;
}

}  // namespace varneth::generator
