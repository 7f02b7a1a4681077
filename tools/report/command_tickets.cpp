// tickets: what a set of tickets gives against every possible draw, exactly,
// and how it would have done in a stretch of the history.
#include "tools/report/report_commands.h"

#include "analyses/ticket_set.h"
#include "analyses/tickets_file.h"
#include "history/draw_calendar.h"

#include <QJsonArray>
#include <QJsonObject>

namespace varneth::report {
namespace {

struct TicketsOptions {
    QString file;
    DrawIndex from = 0;
    DrawIndex to = 0;
};

// tickets FILE [--from I] [--to J]; the draws default to the whole history.
TicketsOptions ReadTicketsOptions(ReportContext& context)
{
    const QStringList& args = context.Args();
    if (args.isEmpty() || args.front().startsWith(QLatin1String("--")))
        throw UsageError("tickets needs the tickets FILE");
    context.ExpectOptions(1, {}, {"--from", "--to"});
    const int last = context.Store().DrawCount() - 1;
    const auto from = context.Option(QStringLiteral("--from"));
    const auto to = context.Option(QStringLiteral("--to"));
    TicketsOptions options;
    options.file = args.front();
    options.from = static_cast<DrawIndex>(from ? ReportContext::ParseInt(*from, 0, last, QStringLiteral("--from")) : 0);
    options.to =
        static_cast<DrawIndex>(to ? ReportContext::ParseInt(*to, options.from, last, QStringLiteral("--to")) : last);
    return options;
}

QString Iso(DrawIndex index)
{
    return QString::fromStdString(FormatIsoDate(DrawDateOf(index)));
}

QString Plural(qsizetype count, const char* one, const char* many)
{
    return QStringLiteral("%1 %2").arg(count).arg(QLatin1String(count == 1 ? one : many));
}

template <typename Values>
QJsonArray JsonArray(const Values& values, std::size_t first = 0)
{
    QJsonArray array;
    for (std::size_t k = first; k < values.size(); ++k)
        array.append(static_cast<double>(values[k]));
    return array;
}

void PrintJsonFigures(const std::vector<Draw>& tickets, const TicketSetOdds& odds, const TicketSetHistory& history)
{
    QJsonArray numbers;
    for (const Draw& ticket : tickets)
        numbers.append(JsonArray(ticket.numbers));
    QJsonArray best;
    for (const std::int64_t count : odds.best)
        best.append(static_cast<qint64>(count));
    QJsonArray wins;
    for (const TicketSetWin& win : history.wins) {
        wins.append(
            QJsonObject{{"index", win.index}, {"date", Iso(win.index)}, {"ticket", win.ticket}, {"hits", win.hits}});
    }
    PrintJson(QJsonObject{
        {"tickets", odds.tickets},
        {"numbers", numbers},
        {"exact",
         QJsonObject{{"best", best},
                     {"at_least", JsonArray(odds.atLeast, 1)},
                     {"expected_hits", odds.expectedHits},
                     {"distinct_numbers", odds.distinctNumbers}}},
        {"history",
         QJsonObject{{"from", history.from},
                     {"to", history.to},
                     {"draws", history.draws},
                     {"hits", JsonArray(history.hits)},
                     {"expected", JsonArray(history.expected)},
                     {"best", JsonArray(history.best)},
                     {"wins", wins}}},
    });
}

void PrintTables(const TicketSetOdds& odds, const TicketSetHistory& history)
{
    PrintLine(QStringLiteral("%1 holding %2; over all %3 possible draws:")
                  .arg(Plural(odds.tickets, "ticket", "tickets"), Plural(odds.distinctNumbers, "number", "numbers"))
                  .arg(kPossibleDraws));
    PrintLine(QStringLiteral("best hits  possible draws  chance of this or more"));
    for (std::size_t k = 0; k < odds.best.size(); ++k)
        PrintLine(QStringLiteral("%1  %2  %3").arg(k, 9).arg(odds.best[k], 14).arg(odds.atLeast[k], 22, 'g', 6));
    PrintLine(QStringLiteral("On average the tickets share %1 numbers with a draw (%2 x 25/39).")
                  .arg(odds.expectedHits, 0, 'f', 4)
                  .arg(odds.tickets));
    PrintLine(QString());
    PrintLine(QStringLiteral("Over draws %1 to %2 (%3, %4 to %5):")
                  .arg(history.from)
                  .arg(history.to)
                  .arg(Plural(history.draws, "draw", "draws"), Iso(history.from), Iso(history.to)));
    PrintLine(QStringLiteral("hits  ticket-draws  a fair game's average  draws by the best ticket"));
    for (std::size_t k = 0; k < history.hits.size(); ++k) {
        PrintLine(QStringLiteral("%1  %2  %3  %4")
                      .arg(k, 4)
                      .arg(history.hits[k], 12)
                      .arg(history.expected[k], 21, 'f', 4)
                      .arg(history.best[k], 24));
    }
    if (!history.wins.empty())
        PrintLine(QStringLiteral("index  date        ticket  hits"));
    for (const TicketSetWin& win : history.wins)
        PrintLine(
            QStringLiteral("%1  %2  %3  %4").arg(win.index, 5).arg(Iso(win.index)).arg(win.ticket, 6).arg(win.hits, 4));
    PrintLine(QString());
    PrintLine(
        QString::fromLatin1(kTicketSetInPlainWords.data(), static_cast<qsizetype>(kTicketSetInPlainWords.size())));
}

}  // namespace

int RunTickets(ReportContext& context)
{
    const TicketsOptions options = ReadTicketsOptions(context);
    const TicketsRead read = ReadTicketsFile(options.file);
    if (read.Refused())
        throw UsageError(read.refusal.toStdString());
    const TicketSetOdds odds = ComputeTicketSetOdds(read.tickets);
    const TicketSetHistory history =
        CheckTicketSet(context.Store().DrawArchive(), read.tickets, options.from, options.to);
    if (context.Json())
        PrintJsonFigures(read.tickets, odds, history);
    else
        PrintTables(odds, history);
    return 0;
}

}  // namespace varneth::report
