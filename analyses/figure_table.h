// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "history/draw.h"

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace varneth {

// A window's figures as a table of texts, one row per item: what the window's "Copy Figures"
// puts on the clipboard, made from the same figures the window paints and the report tool
// prints. Each analysis makes its own table beside its figures (RegressionTable in
// regression_analysis.h, ...).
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

// A window's padded text as a cell: without its leading and trailing blanks.
std::string TrimmedCell(std::string_view text);

// The ISO date of the draw `index` as a cell: "1992-02-04".
std::string IsoDateCell(int index);

// index, date, n1 .. n5 for consecutive draws from DrawIndex `first` on.
FigureTable DrawTable(std::string title, DrawIndex first, std::span<const Draw> draws);

}  // namespace varneth
