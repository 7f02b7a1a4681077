// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The analyses' figures, as the chart windows compute them for painting.
#include "tools/report/report_commands.h"

#include "analyses/conjunction_analysis.h"
#include "analyses/frequency_analysis.h"
#include "analyses/frequency_chart.h"
#include "analyses/overdue_analysis.h"
#include "analyses/regression_analysis.h"
#include "analyses/skipping_analysis.h"
#include "analyses/trend_analysis.h"
#include "history/draw_calendar.h"
#include "history/span_tables.h"

#include <QJsonArray>
#include <QJsonObject>

#include <initializer_list>

namespace varneth::report {
namespace {

// Prints the figures of seven analyses, each as one JSON object or as lines of text. Every Run
// function takes the same path: it reads the options it needs, passes draws from the store to a
// Compute function and formats what comes back. Frequency, regression, conjunction and overdue
// work on RecentDraws, while skipping, chart and trend work on DrawArchive. The helpers at the top
// hold the option ranges and the layouts that several commands share.
int NumberOption(const ReportContext& context)
{
    return ReportContext::ParseInt(
        context.RequiredOption(QStringLiteral("number")), kLowestNumber, kHighestNumber, QStringLiteral("--number"));
}

// Returns the span as Span() takes it, not a count of draws; the count is Span(span).length.
// `withAll` says whether the word "all" is accepted, which only RunSkipping asks for.
int SpanOption(const ReportContext& context, bool withAll)
{
    return ReportContext::ParseSpan(context.RequiredOption(QStringLiteral("span")), withAll);
}

// A DrawIndex of the loaded history.
DrawIndex IndexOption(ReportContext& context, const char* name)
{
    // The upper bound follows the history in use: with 1200 draws the option takes 0 to 1199.
    const QString text = context.RequiredOption(QLatin1String(name));
    return static_cast<DrawIndex>(
        ReportContext::ParseInt(text, 0, context.Store().DrawCount() - 1, QStringLiteral("--") + QLatin1String(name)));
}

// `counts` is indexed by the number itself, but the JSON list starts at position 0 with
// kLowestNumber. With numbers from 1, the count of 7 is at position 6.
QJsonArray NumberList(const NumberCounts& counts)
{
    QJsonArray list;
    for (int n = kLowestNumber; n <= kHighestNumber; ++n)
        list.append(counts[n]);
    return list;
}

// Takes the length from the view, which need not be zero-terminated.
QString Text(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// One line per number: its count and its bar's height.
void PrintCountTable(const NumberCounts& counts, const NumberBars& bars)
{
    // The field widths of the rows, 2, 5 and 3 with two blanks between, match this header, so a
    // change to one needs the other. A number whose bar is not shown gets dashes in both columns,
    // whatever its count.
    PrintLine(QStringLiteral(" n  count  bar"));
    for (int n = kLowestNumber; n <= kHighestNumber; ++n) {
        if (!bars[n].shown)
            PrintLine(QStringLiteral("%1      -    -").arg(n, 2));
        else
            PrintLine(QStringLiteral("%1  %2  %3").arg(n, 2).arg(counts[n], 5).arg(bars[n].height, 3));
    }
}

// The leading figure counts all the marks, the list only the labelled ones: marks of value 10, 15
// and 20 at heights 0, 40 and 80, with 15 unlabelled, print as "3 marks; labels (value@height):
// 10@0 20@80".
void PrintMarks(const std::vector<ScaleMark>& marks)
{
    QStringList labelled;
    for (const ScaleMark& mark : marks) {
        if (mark.labelled)
            labelled << QStringLiteral("%1@%2").arg(mark.value).arg(mark.height);
    }
    PrintLine(QStringLiteral("%1 marks; labels (value@height): %2").arg(marks.size()).arg(labelled.join(' ')));
}

}  // namespace

int RunFrequency(ReportContext& context)
{
    const int span = SpanOption(context, false);
    const FrequencyFigures f = ComputeFrequencyFigures(context.Store().RecentDraws(), span);
    if (context.Json()) {
        // The JSON gives the span's length in draws, since the value of `span` itself means
        // something only to Span().
        PrintJson(QJsonObject{{"span", Span(span).length},
                              {"counts", NumberList(f.counts)},
                              {"high", f.high},
                              {"low", f.low},
                              {"scale", f.scale},
                              {"step", f.step}});
        return 0;
    }
    // The title is filled in first, so it must contain no marker such as %2, which the next arg
    // call would replace.
    PrintLine(QStringLiteral("%1: high %2, low %3, scale %4, step %5")
                  .arg(Text(f.title))
                  .arg(f.high)
                  .arg(f.low)
                  .arg(f.scale)
                  .arg(f.step));
    PrintMarks(f.marks);
    PrintCountTable(f.counts, f.bars);
    return 0;
}

int RunRegression(ReportContext& context)
{
    const int number = NumberOption(context);
    const RegressionFigures f = ComputeRegressionFigures(context.Store().RecentDraws(), number);
    if (context.Json()) {
        QJsonArray spans;
        // Spans are numbered from 1, so element 0 of f.spans is not read, and span s is at
        // position s - 1 of the JSON list.
        for (int s = 1; s <= kSpanCount; ++s) {
            // The figures go out as the strings the analysis formatted, not as JSON numbers; a
            // reader of the JSON has to convert them. Only the length and the line's end points
            // are numeric, the line as x1, y1, x2, y2.
            const RegressionSpan& row = f.spans[s];
            spans.append(QJsonObject{{"span", row.length},
                                     {"frequency", QString::fromStdString(row.frequencyText)},
                                     {"factor", QString::fromStdString(row.factorText)},
                                     {"correlation", QString::fromStdString(row.correlationText)},
                                     {"percent", QString::fromStdString(row.percentText)},
                                     {"line", QJsonArray{row.line.x1, row.line.y1, row.line.x2, row.line.y2}}});
        }
        PrintJson(QJsonObject{{"number", number}, {"spans", spans}});
        return 0;
    }
    PrintLine(QStringLiteral("Tested Number: %1").arg(number, 2));
    for (int s = 1; s <= kSpanCount; ++s) {
        const RegressionSpan& row = f.spans[s];
        // The four strings go in by a single arg call, which fills %2 to %5 in one pass, so a
        // percent sign inside one of them is not taken for a marker. The literal "%}" stays as it
        // is because no digit follows the sign. The text uses the Field strings where the JSON
        // uses the Text ones.
        PrintLine(QStringLiteral("%1  Reg.Factor=%2  Cor=%3 %4  Freq=%5 {12.82%}  line (%6, %7) to (%8, %9)")
                      .arg(Text(Span(s).title), -14)
                      .arg(QString::fromStdString(row.factorField),
                           QString::fromStdString(row.correlationField),
                           QString::fromStdString(row.percentField),
                           QString::fromStdString(row.frequencyField))
                      .arg(row.line.x1)
                      .arg(row.line.y1)
                      .arg(row.line.x2)
                      .arg(row.line.y2));
    }
    return 0;
}

int RunConjunction(ReportContext& context)
{
    const int number = NumberOption(context);
    // As in RunFrequency, "all" is not accepted here.
    const int span = SpanOption(context, false);
    const ConjunctionFigures f = ComputeConjunctionFigures(context.Store().RecentDraws(), number, span);
    if (context.Json()) {
        PrintJson(QJsonObject{{"number", number},
                              {"span", Span(span).length},
                              {"drawn", f.drawn},
                              {"counts", NumberList(f.counts)},
                              {"high", f.high},
                              {"low", f.low},
                              {"factor", f.factor},
                              {"step", f.step}});
        return 0;
    }
    PrintLine(QStringLiteral("%1  Number: %2  Drawn: %3 %4")
                  .arg(Text(f.title))
                  .arg(number, 2)
                  .arg(f.drawn, 3)
                  .arg(Text(f.timesText)));
    PrintLine(QStringLiteral("high %1, low %2, factor %3, step %4").arg(f.high).arg(f.low).arg(f.factor).arg(f.step));
    // The labels are ScaleMarks like the marks of the other charts, so the same helper prints
    // them.
    PrintMarks(f.labels);
    PrintCountTable(f.counts, f.bars);
    return 0;
}

int RunOverdue(ReportContext& context)
{
    const OverdueFigures f = ComputeOverdueFigures(context.Store().RecentDraws());
    if (context.Json()) {
        // The three lists run in parallel: position k in each belongs to the number kLowestNumber
        // + k.
        QJsonArray values;
        QJsonArray ratings;
        QJsonArray bars;
        for (int n = kLowestNumber; n <= kHighestNumber; ++n) {
            values.append(f.values[n]);
            ratings.append(f.scaleRatings[n]);
            bars.append(f.bars[n].height);
        }
        PrintJson(QJsonObject{
            {"values", values}, {"ratings", ratings}, {"high", f.high}, {"factor", f.factor}, {"bars", bars}});
        return 0;
    }
    // The spread is f.high, which the JSON carries unrounded under "high".
    PrintLine(QStringLiteral("spread %1, factor %2").arg(f.high, 0, 'f', 4).arg(f.factor));
    PrintLine(QStringLiteral(" n  rating  bar"));
    // The middle column prints f.values, the same figures as "values" in the JSON, with four
    // decimals: 0.5 shows as 0.5000.
    for (int n = kLowestNumber; n <= kHighestNumber; ++n)
        PrintLine(QStringLiteral("%1  %2  %3").arg(n, 2).arg(f.values[n], 6, 'f', 4).arg(f.bars[n].height, 3));
    return 0;
}

int RunSkipping(ReportContext& context)
{
    const int number = NumberOption(context);
    const int span = SpanOption(context, true);
    const SkippingFigures f = ComputeSkippingFigures(context.Store().DrawArchive(), number, span);
    if (context.Json()) {
        // The JSON carries the whole of gapCount, zeros included, while the text below leaves
        // zeros blank and shows the entries 0 to 99.
        QJsonArray gaps;
        for (int count : f.gapCount)
            gaps.append(count);
        // The type of "span" varies: the span's word as a string for all draws, otherwise its
        // length as a number.
        const QJsonValue spanValue =
            span == kAllDrawsSpan ? QJsonValue(QString::fromLatin1(Span(span).word)) : QJsonValue(Span(span).length);
        PrintJson(QJsonObject{{"number", number}, {"span", spanValue}, {"gaps", gaps}});
        return 0;
    }
    // Only the span of all draws needs the size of the history put before its text; for the others
    // this stays empty and the span's text stands alone.
    const QString count = span == kAllDrawsSpan ? QString::number(context.Store().DrawCount()) : QString();
    PrintLine(QStringLiteral("Tested Number: %1  %2%3").arg(number, 2).arg(count, Text(f.spanText).trimmed()));
    // The header's four blanks match the row label's width, and each column is five wide in both,
    // which keeps the digits above their cells.
    QString header = QStringLiteral("    ");
    for (int k = 0; k < 10; ++k)
        header += QStringLiteral("%1").arg(k, 5);
    PrintLine(header);
    // A row is the tens and a column the ones of the index into gapCount: entry 37 is in the row
    // labelled 30 under 7. The grid reads 100 entries, so gapCount must hold at least that many.
    for (int r = 0; r < 10; ++r) {
        QString line = r == 0 ? QStringLiteral("    ") : QStringLiteral("%1  ").arg(10 * r, 2);
        for (int k = 0; k < 10; ++k) {
            const int cell = f.gapCount[10 * r + k];
            line += cell > 0 ? QStringLiteral("%1").arg(cell, 5) : QStringLiteral("     ");
        }
        // Blank cells at the end of a row are cut off. The first row has no label, so it becomes
        // an empty line when all its cells are zero.
        while (line.endsWith(' '))
            line.chop(1);
        PrintLine(line);
    }
    return 0;
}

int RunChart(ReportContext& context)
{
    const DrawIndex through = IndexOption(context, "through");
    const FrequencyChartFigures f = ComputeFrequencyChartFigures(context.Store().DrawArchive(), through);
    if (context.Json()) {
        // Each mark is a triple of height, value and whether it is labelled, with the height
        // first, the reverse of the value@height order of PrintMarks. Unlabelled marks are
        // included.
        QJsonArray marks;
        for (const ScaleMark& mark : f.marks)
            marks.append(QJsonArray{mark.height, mark.value, mark.labelled});
        PrintJson(QJsonObject{{"through", through},
                              {"counts", NumberList(f.counts)},
                              {"high", f.high},
                              {"low", f.low},
                              {"scale", f.scale},
                              {"step", f.step},
                              {"marks", marks}});
        return 0;
    }
    const std::string dateText = FormatDrawDate(DrawDateOf(through));
    // The start is fixed text because only the end of the chart can be chosen, with --through.
    PrintLine(QStringLiteral("From: Tuesday February 4, 1992"));
    // The end text is made from the draw's index as well as its date, so both have to come from
    // the same `through`.
    PrintLine(QStringLiteral("To:   %1").arg(QString::fromStdString(FormatChartEnd(through, dateText))));
    PrintLine(QStringLiteral("high %1, low %2, scale %3, step %4")
                  .arg(f.high)
                  .arg(f.low)
                  .arg(f.scale, 0, 'f', 4)
                  .arg(f.step));
    PrintMarks(f.marks);
    PrintCountTable(f.counts, f.bars);
    return 0;
}

int RunTrend(ReportContext& context)
{
    const DrawIndex from = IndexOption(context, "from");
    const int number = NumberOption(context);
    const TrendFigures f = ComputeTrendFigures(context.Store().DrawArchive(), from, number);
    if (context.Json()) {
        QJsonArray points;
        for (const TrendPoint& p : f.points)
            points.append(QJsonArray{p.x, p.y});
        // The chart values appear only in the JSON; the text output lists the points alone.
        QJsonArray values;
        for (const double value : f.chartValues)
            values.append(value);
        PrintJson(QJsonObject{{"from", from},
                              {"number", number},
                              {"end", f.end},
                              {"span_text", QString::fromStdString(f.spanText)},
                              {"end_text", QString::fromStdString(f.endText)},
                              {"points", points},
                              {"values", values}});
        return 0;
    }
    // The three strings fill %1 to %3 in one pass, which leaves %4 for the number.
    PrintLine(QStringLiteral("%1  From: %2  To: %3  Tested Number: %4")
                  .arg(QString::fromStdString(f.spanText),
                       QString::fromStdString(FormatDrawDate(DrawDateOf(from))),
                       QString::fromStdString(f.endText))
                  .arg(number, 2));
    PrintLine(QStringLiteral("index      x     y"));
    // Point k belongs to the draw `from` + k: with --from 500 the third point, k = 2, is printed
    // as index 502.
    for (std::size_t k = 0; k < f.points.size(); ++k)
        PrintLine(QStringLiteral("%1  %2  %3")
                      .arg(from + static_cast<int>(k), 5)
                      .arg(f.points[k].x, 5)
                      .arg(f.points[k].y, 4));
    return 0;
}

}  // namespace varneth::report
