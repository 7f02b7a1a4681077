// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "analyses/audit_table.h"

#include <array>
#include <cstdio>

namespace varneth {
namespace {

constexpr std::array<std::string_view, kAuditTestCount> kTitles{"Spread of the 39 numbers",
                                                                "Pairs drawn together",
                                                                "Numbers repeated from the draw before",
                                                                "Sum of the numbers",
                                                                "Odd numbers",
                                                                "Neighbours in one draw",
                                                                "Hottest number",
                                                                "Coldest number",
                                                                "Most frequent pair",
                                                                "Longest absence"};

std::string Printed(const char* format, double value)
{
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

std::string Statistic(const FairnessAudit& audit, int test)
{
    const AuditStatistics& s = audit.statistics;
    const auto whole = [](int value) { return std::to_string(value); };
    switch (test) {
    case kNumbersTest:
        return "X = " + Printed("%.2f", audit.tests[test].statistic);
    case kPairsTest:
        return "Y = " + Printed("%.2f", audit.tests[test].statistic);
    case kHottestTest:
        return whole(s.hottestCount) + " times (number " + whole(s.hottestNumber) + ")";
    case kColdestTest:
        return whole(s.coldestCount) + " times (number " + whole(s.coldestNumber) + ")";
    case kTopPairTest:
        return whole(s.topPairCount) + " times (" + whole(s.topPair[0]) + " and " + whole(s.topPair[1]) + ")";
    case kLongestAbsenceTest:
        return whole(s.absentDraws) + " draws (number " + whole(s.absentNumber) + ")";
    default:
        return "z = " + Printed("%.2f", audit.tests[test].statistic);
    }
}

}  // namespace

std::string_view AuditTestTitle(int test)
{
    return kTitles.at(static_cast<std::size_t>(test));
}

FigureTable AuditFigureTable(const FairnessAudit& audit)
{
    FigureTable table;
    const std::string span = "Last " + std::to_string(audit.draws) + " Draws";
    const std::string runs = std::to_string(audit.runs) + " Fair Histories, Seed " + std::to_string(audit.seed);
    table.title = FigureTitle("Fairness Audit", {span, runs}) + ": " + std::string(audit.verdict);
    table.header = {"test", "statistic", "fair mean", "p", "adjusted p", "verdict"};
    for (int test = 0; test < kAuditTestCount; ++test) {
        const AuditTestFigures& t = audit.tests[test];
        table.rows.push_back({std::string(AuditTestTitle(test)),
                              Statistic(audit, test),
                              Printed("%.2f", t.expected),
                              Printed("%.4g", t.pSimulated),
                              Printed("%.4g", t.pHolm),
                              t.unusual ? "unusual" : "ordinary"});
    }
    return table;
}

}  // namespace varneth
