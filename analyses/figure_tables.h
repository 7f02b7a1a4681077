#pragma once

#include "analyses/number_chart.h"
#include "analyses/overdue_analysis.h"
#include "analyses/random_set.h"
#include "analyses/regression_analysis.h"
#include "analyses/skipping_analysis.h"
#include "analyses/trend_analysis.h"
#include "history/draw.h"

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace varneth {

// A window's figures as a table of texts, one row per item: what the window's "Copy Figures"
// puts on the clipboard, made from the same figures the window paints and the report tool
// prints.
struct FigureTable {
    std::string title;  // the window and its selection: "Frequency Analyzer, Past 200 Draws"
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> rows;
};

// The window's name and the parts of its selection, joined by ", "; each part without its
// leading, trailing and repeated blanks, an empty one left out.
std::string FigureTitle(std::string_view window, std::initializer_list<std::string_view> selection = {});

// Tab-separated text: the title line, the header line, then one line per row; every line
// ends with '\n'.
std::string TabSeparated(const FigureTable& table);

// number, count for the numbers 1 to 39 (the frequency analyzer, the frequency chart, the
// conjunction analyzer, where the tested number's own count is 0).
FigureTable NumberCountTable(std::string title, const NumberCounts& counts);
// span, frequency, factor, correlation, percent for the five spans, as the window writes them.
FigureTable RegressionTable(std::string title, const RegressionFigures& figures);
// number, rating for the numbers 1 to 39: the rating on the chart's 0 to 10 scale, to 4 decimals.
FigureTable OverdueTable(std::string title, const OverdueFigures& figures);
// gap, count for gaps of 0 to 98 draws and "99+" for 99 or more.
FigureTable SkippingTable(std::string title, const SkippingFigures& figures);
// index, date, value for each draw of the trend curve: the value on the chart's axis, in grid
// steps above the middle line, to 4 decimals.
FigureTable TrendTable(std::string title, const TrendFigures& figures);
// index, date, n1 .. n5 for consecutive draws from DrawIndex `first` on.
FigureTable DrawTable(std::string title, DrawIndex first, std::span<const Draw> draws);
// n1 .. n5 of the random set in ascending order.
FigureTable RandomSetTable(std::string title, const RandomSet& set);

}  // namespace varneth
