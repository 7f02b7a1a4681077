// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

// fairness: does the spread of counts in a span look like a fair 5-of-39 game?
#include "tools/report/report_commands.h"

#include "analyses/fairness.h"
#include "history/span_tables.h"

#include <QJsonArray>
#include <QJsonObject>

namespace varneth::report {

int RunFairness(ReportContext& context)
{
    const auto spanWord = context.Option(QStringLiteral("span"));
    const int span = spanWord ? ReportContext::ParseSpan(*spanWord, true) : kAllDrawsSpan;
    const int draws = span == kAllDrawsSpan ? context.Store().DrawCount() : Span(span).length;
    const FairnessFigures f = ComputeFairnessFigures(context.Store().DrawArchive(), draws);
    const QString verdict = QString::fromLatin1(f.verdict.data(), static_cast<qsizetype>(f.verdict.size()));

    if (context.Json()) {
        QJsonArray counts;
        QJsonArray z;
        for (int n = kLowestNumber; n <= kHighestNumber; ++n) {
            counts.append(f.counts[n]);
            z.append(f.z[n]);
        }
        const QJsonValue spanValue =
            span == kAllDrawsSpan ? QJsonValue(QString::fromLatin1(Span(span).word)) : QJsonValue(draws);
        PrintJson(QJsonObject{{"span", spanValue},
                              {"draws", f.draws},
                              {"counts", counts},
                              {"expected", f.expected},
                              {"statistic", f.statistic},
                              {"df", f.degreesOfFreedom},
                              {"p_value", f.pValue},
                              {"z", z},
                              {"verdict", verdict}});
        return 0;
    }
    PrintLine(QStringLiteral("Last %1 draws: X = %2 with %3 degrees of freedom, p = %4: %5")
                  .arg(f.draws)
                  .arg(f.statistic, 0, 'f', 4)
                  .arg(f.degreesOfFreedom)
                  .arg(f.pValue, 0, 'g', 6)
                  .arg(verdict));
    PrintLine(QStringLiteral("each number expected %1 times").arg(f.expected, 0, 'f', 4));
    PrintLine(QStringLiteral(" n  count       z"));
    for (int n = kLowestNumber; n <= kHighestNumber; ++n)
        PrintLine(QStringLiteral("%1  %2  %3").arg(n, 2).arg(f.counts[n], 5).arg(f.z[n], 6, 'f', 3));
    return 0;
}

}  // namespace varneth::report
