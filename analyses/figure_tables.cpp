#include "analyses/figure_tables.h"

#include "history/draw_calendar.h"
#include "history/span_tables.h"

#include <algorithm>
#include <cstdio>

namespace varneth {
namespace {

std::string Trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

std::string IsoDateOf(int index)
{
    return FormatIsoDate(DrawDateOf(static_cast<DrawIndex>(index)));
}

const std::vector<std::string> kDrawHeader{"index", "date", "n1", "n2", "n3", "n4", "n5"};

}  // namespace

std::string FigureTitle(std::string_view window, std::initializer_list<std::string_view> selection)
{
    std::string title(window);
    for (const std::string_view part : selection) {
        // The windows' texts are padded and aligned with blanks; a title is one plain line.
        std::string plain;
        for (const char c : Trimmed(part)) {
            if (c != ' ' || plain.back() != ' ')
                plain += c;
        }
        if (!plain.empty())
            title += ", " + plain;
    }
    return title;
}

std::string TabSeparated(const FigureTable& table)
{
    std::string text = table.title + '\n';
    const auto appendLine = [&text](const std::vector<std::string>& cells) {
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (i > 0)
                text += '\t';
            text += cells[i];
        }
        text += '\n';
    };
    appendLine(table.header);
    for (const auto& row : table.rows)
        appendLine(row);
    return text;
}

FigureTable NumberCountTable(std::string title, const NumberCounts& counts)
{
    FigureTable table{std::move(title), {"number", "count"}, {}};
    for (int n = kLowestNumber; n <= kHighestNumber; ++n)
        table.rows.push_back({std::to_string(n), std::to_string(counts[n])});
    return table;
}

FigureTable RegressionTable(std::string title, const RegressionFigures& figures)
{
    FigureTable table{std::move(title), {"span", "frequency", "factor", "correlation", "percent"}, {}};
    for (int s = 1; s <= kSpanCount; ++s) {
        const RegressionSpan& row = figures.spans[s];
        table.rows.push_back({std::to_string(row.length),
                              Trimmed(row.frequencyText),
                              Trimmed(row.factorText),
                              Trimmed(row.correlationText),
                              Trimmed(row.percentText)});
    }
    return table;
}

FigureTable OverdueTable(std::string title, const OverdueFigures& figures)
{
    FigureTable table{std::move(title), {"number", "rating"}, {}};
    for (int n = kLowestNumber; n <= kHighestNumber; ++n) {
        char rating[32];
        std::snprintf(rating, sizeof rating, "%.4f", figures.scaleRatings[n]);
        table.rows.push_back({std::to_string(n), rating});
    }
    return table;
}

FigureTable SkippingTable(std::string title, const SkippingFigures& figures)
{
    FigureTable table{std::move(title), {"gap", "count"}, {}};
    for (int gap = 0; gap < kGapCells; ++gap) {
        const std::string label = gap == kGapCells - 1 ? std::to_string(gap) + "+" : std::to_string(gap);
        table.rows.push_back({label, std::to_string(figures.gapCount[static_cast<std::size_t>(gap)])});
    }
    return table;
}

FigureTable TrendTable(std::string title, const TrendFigures& figures)
{
    FigureTable table{std::move(title), {"index", "date", "value"}, {}};
    for (std::size_t k = 0; k < figures.points.size(); ++k) {
        const int index = figures.from + static_cast<int>(k);
        char value[32];
        std::snprintf(value, sizeof value, "%.4f", figures.chartValues[k]);
        table.rows.push_back({std::to_string(index), IsoDateOf(index), value});
    }
    return table;
}

FigureTable DrawTable(std::string title, DrawIndex first, std::span<const Draw> draws)
{
    FigureTable table{std::move(title), kDrawHeader, {}};
    for (std::size_t k = 0; k < draws.size(); ++k) {
        const int index = first + static_cast<int>(k);
        std::vector<std::string> row{std::to_string(index), IsoDateOf(index)};
        for (const int n : draws[k].numbers)
            row.push_back(std::to_string(n));
        table.rows.push_back(std::move(row));
    }
    return table;
}

FigureTable RandomSetTable(std::string title, const RandomSet& set)
{
    RandomSet sorted = set;
    std::ranges::sort(sorted);
    FigureTable table{std::move(title), {"n1", "n2", "n3", "n4", "n5"}, {{}}};
    for (const int n : sorted)
        table.rows.front().push_back(std::to_string(n));
    return table;
}

}  // namespace varneth
