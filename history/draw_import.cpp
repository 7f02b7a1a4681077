#include "history/draw_import.h"

#include "history/draw_calendar.h"
#include "history/draw_fields.h"
#include "history/history_file.h"

#include <QDate>
#include <QFile>
#include <QLocale>

#include <algorithm>
#include <map>

namespace varneth {
namespace {

constexpr const char* kResultsHeader = "date,n1,n2,n3,n4,n5";

struct ResultRow {
    int line = 0;
    DrawIndex index = 0;
    Draw draw;
};

int DateKey(int year, int month, int day)
{
    return year * 10000 + month * 100 + day;
}
int DateKey(const DrawDate& date)
{
    return DateKey(date.year, date.month, date.day);
}

QString IsoText(DrawIndex index)
{
    return QString::fromStdString(FormatIsoDate(DrawDateOf(index)));
}

// "Tuesday January 7, 1997".
QString PlainDateText(DrawIndex index)
{
    const DrawDate date = DrawDateOf(index);
    return QStringLiteral("%1 %2 %3, %4")
        .arg(QString::fromLatin1(WeekdayNames[date.weekday].data(),
                                 static_cast<qsizetype>(WeekdayNames[date.weekday].size())),
             QString::fromLatin1(MonthNames[date.month].data(), static_cast<qsizetype>(MonthNames[date.month].size())))
        .arg(date.day)
        .arg(date.year);
}

QString NumbersText(const Draw& draw)
{
    QStringList numbers;
    for (auto n : draw.numbers)
        numbers << QString::number(n);
    return numbers.join(QLatin1Char(' '));
}

// The draw held on `date`, or the fault why there is none a history can hold.
std::optional<DrawIndex> DrawOnDate(const QDate& date, QString* fault)
{
    const int key = DateKey(date.year(), date.month(), date.day());
    constexpr int kLastIndex = kMaxDrawCount - 1;
    if (key < DateKey(DrawDateOf(0))) {
        *fault = QStringLiteral("there is no draw on %1: the first draw was on %2")
                     .arg(date.toString(Qt::ISODate), IsoText(0));
        return std::nullopt;
    }
    if (key > DateKey(DrawDateOf(kLastIndex))) {
        *fault = QStringLiteral("the draw of %1 lies beyond the %2 draws a history can hold (the last on %3)")
                     .arg(date.toString(Qt::ISODate))
                     .arg(kMaxDrawCount)
                     .arg(IsoText(kLastIndex));
        return std::nullopt;
    }
    // Draw dates ascend with the index.
    int low = 0;
    int high = kLastIndex;
    while (low < high) {
        const int middle = (low + high) / 2;
        if (DateKey(DrawDateOf(static_cast<DrawIndex>(middle))) < key)
            low = middle + 1;
        else
            high = middle;
    }
    if (DateKey(DrawDateOf(static_cast<DrawIndex>(low))) != key) {
        *fault = QStringLiteral("there is no draw on %1, a %2")
                     .arg(date.toString(Qt::ISODate), QLocale::c().dayName(date.dayOfWeek()));
        return std::nullopt;
    }
    return static_cast<DrawIndex>(low);
}

// One data line in either form; returns the fault, or an empty string.
QString ParseRow(const QByteArray& text, bool withIndex, ResultRow& row)
{
    const QList<QByteArray> fields = text.split(',');
    const qsizetype expected = withIndex ? 7 : 6;
    if (fields.size() != expected) {
        return QStringLiteral("expected %1 fields (%2n1..n5), found %3")
            .arg(expected)
            .arg(withIndex ? QStringLiteral("index,date,") : QStringLiteral("date,"))
            .arg(fields.size());
    }
    const qsizetype dateField = withIndex ? 1 : 0;
    const QByteArray dateText = fields[dateField].trimmed();
    const QDate date = QDate::fromString(QString::fromUtf8(dateText), QStringLiteral("yyyy-MM-dd"));
    if (dateText.size() != 10 || !date.isValid())
        return QStringLiteral("the date \"%1\" is not a date in the form YYYY-MM-DD").arg(QString::fromUtf8(dateText));
    QString fault;
    const auto index = DrawOnDate(date, &fault);
    if (!index)
        return fault;
    row.index = *index;
    if (withIndex) {
        const auto given = ParseCount(fields[0]);
        if (!given)
            return QStringLiteral("the index \"%1\" is not a number").arg(QString::fromUtf8(fields[0].trimmed()));
        if (*given != *index) {
            return QStringLiteral("index %1 does not match the date %2, which is draw %3")
                .arg(*given)
                .arg(QString::fromUtf8(dateText))
                .arg(*index);
        }
    }
    return ParseDrawNumbers(fields, dateField + 1, row.draw);
}

ImportPlan Refuse(ImportPlan plan, const QString& fault)
{
    plan.refusal = fault + QStringLiteral("; nothing was imported");
    plan.newDraws.clear();
    plan.present = 0;
    return plan;
}

}  // namespace

std::optional<DrawIndex> ImportPlan::FirstAdded() const
{
    if (newDraws.empty())
        return std::nullopt;
    return static_cast<DrawIndex>(drawsBefore);
}

std::optional<DrawIndex> ImportPlan::LastAdded() const
{
    if (newDraws.empty())
        return std::nullopt;
    return static_cast<DrawIndex>(DrawsAfter() - 1);
}

ImportPlan PlanImport(const DrawStore& history, const QByteArray& results, const QString& fileName)
{
    ImportPlan plan;
    plan.drawsBefore = history.DrawCount();
    const QList<QByteArray> lines = SplitCsvLines(results);
    if (lines.isEmpty()) {
        return Refuse(plan,
                      QStringLiteral("%1: the file is empty; expected the header \"%2\"")
                          .arg(fileName, QLatin1String(kResultsHeader)));
    }
    const QByteArray header = lines.front().trimmed();
    const bool withIndex = header == kHistoryHeader;
    if (!withIndex && header != kResultsHeader) {
        return Refuse(plan,
                      LineError(fileName,
                                1,
                                QStringLiteral("missing or wrong header; expected \"%1\" or \"%2\"")
                                    .arg(QLatin1String(kResultsHeader), QLatin1String(kHistoryHeader))));
    }

    // Every row on its own first, in the file's order.
    std::vector<ResultRow> rows;
    std::map<DrawIndex, int> lineOfDraw;
    for (qsizetype at = 1; at < lines.size(); ++at) {
        ResultRow row;
        row.line = static_cast<int>(at) + 1;
        const QString fault = ParseRow(lines[at], withIndex, row);
        if (!fault.isEmpty())
            return Refuse(plan, LineError(fileName, row.line, fault));
        const auto [seen, isNew] = lineOfDraw.emplace(row.index, row.line);
        if (!isNew) {
            return Refuse(plan,
                          LineError(fileName,
                                    row.line,
                                    QStringLiteral("the draw of %1 is already given on line %2")
                                        .arg(IsoText(row.index))
                                        .arg(seen->second)));
        }
        rows.push_back(row);
    }

    // Then against the history: stored draws must agree, new ones follow on.
    const std::vector<Draw>& archive = history.DrawArchive();
    for (const ResultRow& row : rows) {
        if (row.index >= plan.drawsBefore)
            continue;
        const Draw& stored = archive[static_cast<std::size_t>(row.index)];
        if (stored != row.draw) {
            return Refuse(plan,
                          LineError(fileName,
                                    row.line,
                                    QStringLiteral("the draw of %1 (draw %2) is stored as %3, the file gives %4")
                                        .arg(IsoText(row.index))
                                        .arg(row.index)
                                        .arg(NumbersText(stored), NumbersText(row.draw))));
        }
        ++plan.present;
    }
    std::vector<const ResultRow*> added;
    for (const ResultRow& row : rows) {
        if (row.index >= plan.drawsBefore)
            added.push_back(&row);
    }
    std::sort(added.begin(), added.end(), [](const ResultRow* a, const ResultRow* b) { return a->index < b->index; });
    int next = plan.drawsBefore;
    for (const ResultRow* row : added) {
        if (row->index != next) {
            return Refuse(plan,
                          LineError(fileName,
                                    row->line,
                                    QStringLiteral("the draw of %1 leaves a gap: the draw of %2 (draw %3) is missing")
                                        .arg(IsoText(row->index), IsoText(static_cast<DrawIndex>(next)))
                                        .arg(next)));
        }
        plan.newDraws.push_back(row->draw);
        ++next;
    }
    return plan;
}

ImportPlan PlanImportFile(const DrawStore& history, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ImportPlan plan;
        plan.drawsBefore = history.DrawCount();
        return Refuse(plan, QStringLiteral("%1: cannot be read: %2").arg(path, file.errorString()));
    }
    return PlanImport(history, file.readAll(), path);
}

QString ImportSummary(const ImportPlan& plan, ImportTense tense)
{
    const bool done = tense == ImportTense::Done;
    QString text;
    if (plan.Added() == 0) {
        text = done ? QStringLiteral("Added no draws") : QStringLiteral("No draws to add");
    } else {
        text = QStringLiteral("%1 %2 %3, %4")
                   .arg(done ? QStringLiteral("Added") : QStringLiteral("Add"))
                   .arg(plan.Added())
                   .arg(plan.Added() == 1 ? QStringLiteral("draw") : QStringLiteral("draws"),
                        PlainDateText(*plan.FirstAdded()));
        if (plan.Added() > 1)
            text += QStringLiteral(" to ") + PlainDateText(*plan.LastAdded());
    }
    if (plan.present > 0)
        text += QStringLiteral("; %1 already present").arg(plan.present);
    return text;
}

}  // namespace varneth
