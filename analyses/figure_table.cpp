// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "analyses/figure_table.h"

#include "history/draw_calendar.h"

namespace varneth {

std::string TrimmedCell(std::string_view text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

std::string IsoDateCell(int index)
{
    return FormatIsoDate(DrawDateOf(static_cast<DrawIndex>(index)));
}

std::string FigureTitle(std::string_view window, std::initializer_list<std::string_view> selection)
{
    std::string title(window);
    for (const std::string_view part : selection) {
        // The windows' texts are padded and aligned with blanks; a title is one plain line.
        std::string plain;
        for (const char c : TrimmedCell(part)) {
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

FigureTable DrawTable(std::string title, DrawIndex first, std::span<const Draw> draws)
{
    FigureTable table{std::move(title), {"index", "date", "n1", "n2", "n3", "n4", "n5"}, {}};
    for (std::size_t k = 0; k < draws.size(); ++k) {
        const int index = first + static_cast<int>(k);
        std::vector<std::string> row{std::to_string(index), IsoDateCell(index)};
        for (const int n : draws[k].numbers)
            row.push_back(std::to_string(n));
        table.rows.push_back(std::move(row));
    }
    return table;
}

}  // namespace varneth
