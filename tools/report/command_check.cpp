// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

// check: how a ticket would have done in each draw of a stretch of the history.
#include "tools/report/report_commands.h"

#include "analyses/ticket_check.h"
#include "history/draw_calendar.h"

#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>

namespace varneth::report {
namespace {

constexpr qsizetype kTicketSize = 5;

Draw TicketArguments(const QStringList& args)
{
    Draw ticket;
    for (qsizetype place = 0; place < kTicketSize; ++place) {
        ticket.numbers[static_cast<std::size_t>(place)] = static_cast<std::uint8_t>(
            ReportContext::ParseInt(args[place], kLowestNumber, kHighestNumber, QStringLiteral("N%1").arg(place + 1)));
    }
    std::sort(ticket.numbers.begin(), ticket.numbers.end());
    if (std::adjacent_find(ticket.numbers.begin(), ticket.numbers.end()) != ticket.numbers.end())
        throw UsageError("the five numbers of a ticket must be different");
    return ticket;
}

QString Iso(DrawIndex index)
{
    return QString::fromStdString(FormatIsoDate(DrawDateOf(index)));
}

}  // namespace

int RunCheck(ReportContext& context)
{
    const Draw ticket = TicketArguments(context.Args());
    const int last = context.Store().DrawCount() - 1;
    const auto from = context.Option(QStringLiteral("from"));
    const auto to = context.Option(QStringLiteral("to"));
    const int first = from ? ReportContext::ParseInt(*from, 0, last, QStringLiteral("--from")) : 0;
    const int through = to ? ReportContext::ParseInt(*to, first, last, QStringLiteral("--to")) : last;
    const TicketCheck check = CheckTicket(
        context.Store().DrawArchive(), ticket, static_cast<DrawIndex>(first), static_cast<DrawIndex>(through));

    if (context.Json()) {
        QJsonArray numbers;
        for (auto n : check.ticket.numbers)
            numbers.append(n);
        QJsonArray hits;
        QJsonArray expected;
        for (int k = 0; k <= 5; ++k) {
            hits.append(check.hits[static_cast<std::size_t>(k)]);
            expected.append(check.expected[static_cast<std::size_t>(k)]);
        }
        QJsonArray best;
        for (const TicketHit& hit : check.best)
            best.append(QJsonObject{{"index", hit.index}, {"date", Iso(hit.index)}, {"hits", hit.hits}});
        PrintJson(QJsonObject{{"numbers", numbers},
                              {"from", check.from},
                              {"to", check.to},
                              {"draws", check.draws},
                              {"hits", hits},
                              {"expected", expected},
                              {"best", best}});
        return 0;
    }
    const auto& n = check.ticket.numbers;
    PrintLine(QStringLiteral("Ticket %1 %2 %3 %4 %5 over draws %6 to %7 (%8, %9 to %10)")
                  .arg(n[0])
                  .arg(n[1])
                  .arg(n[2])
                  .arg(n[3])
                  .arg(n[4])
                  .arg(check.from)
                  .arg(check.to)
                  .arg(check.draws == 1 ? QStringLiteral("1 draw") : QStringLiteral("%1 draws").arg(check.draws),
                       Iso(check.from),
                       Iso(check.to)));
    PrintLine(QStringLiteral("hits  draws  a fair game's average"));
    for (int k = 0; k <= 5; ++k) {
        PrintLine(QStringLiteral("%1  %2  %3")
                      .arg(k, 4)
                      .arg(check.hits[static_cast<std::size_t>(k)], 5)
                      .arg(check.expected[static_cast<std::size_t>(k)], 12, 'f', 4));
    }
    for (const TicketHit& hit : check.best)
        PrintLine(QStringLiteral("%1  %2  %3 hits").arg(hit.index, 5).arg(Iso(hit.index)).arg(hit.hits));
    return 0;
}

}  // namespace varneth::report
