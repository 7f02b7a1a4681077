#include "tools/report/report_context.h"

#include "history/history_file.h"
#include "history/history_location.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include <cstdio>

namespace varneth::report {

ReportContext::ReportContext(QStringList args, bool json, QString historyPath, bool takesAsOf)
    : args_(std::move(args)), json_(json), historyPath_(std::move(historyPath))
{
    if (!takesAsOf)
        return;
    const qsizetype at = args_.indexOf(QStringLiteral("--as-of"));
    if (at < 0)
        return;
    asOf_ = Option(QStringLiteral("--as-of"));
    args_.remove(at, 2);
    if (args_.contains(QStringLiteral("--as-of")))
        throw UsageError("--as-of given more than once");
}

const DrawStore& ReportContext::Store()
{
    if (!store_) {
        HistoryLoad loaded = historyPath_.isEmpty() ? LoadStartupHistory() : LoadHistoryFile(historyPath_);
        if (!loaded.store)
            throw UsageError(loaded.error.toStdString());
        store_ = std::move(loaded.store);
        if (asOf_) {
            // The figures as they were right after draw I: the history cut there.
            const int count = store_->DrawCount();
            const int asOf = ParseInt(*asOf_, 0, count - 1, QStringLiteral("--as-of"));
            if (asOf + 1 < kRingSize) {
                throw UsageError(QStringLiteral("--as-of %1 leaves %2 draws; the figures need at least %3 "
                                                "(--as-of %4 or later)")
                                     .arg(asOf)
                                     .arg(asOf + 1)
                                     .arg(kRingSize)
                                     .arg(kRingSize - 1)
                                     .toStdString());
            }
            const std::vector<Draw>& archive = store_->DrawArchive();
            store_ = DrawStore::FromArchive(std::vector<Draw>(archive.begin(), archive.begin() + asOf + 1));
        }
    }
    return *store_;
}

std::optional<QString> ReportContext::Option(const QString& name) const
{
    const qsizetype at = args_.indexOf(name);
    if (at < 0)
        return std::nullopt;
    if (at + 1 >= args_.size())
        throw UsageError(QStringLiteral("%1 needs a value").arg(name).toStdString());
    return args_[at + 1];
}

QString ReportContext::RequiredOption(const QString& name) const
{
    const auto value = Option(name);
    if (!value)
        throw UsageError(QStringLiteral("%1 is required").arg(name).toStdString());
    return *value;
}

void ReportContext::ExpectOptions(std::initializer_list<const char*> names) const
{
    ExpectOptions(0, names, {});
}

void ReportContext::ExpectOptions(qsizetype first, std::initializer_list<const char*> required,
                                  std::initializer_list<const char*> optional) const
{
    QStringList seen;
    for (qsizetype i = first; i < args_.size(); i += 2) {
        bool known = false;
        for (const auto& names : {required, optional}) {
            for (const char* name : names)
                known = known || args_[i] == QLatin1String(name);
        }
        if (!known)
            throw UsageError(QStringLiteral("unexpected argument \"%1\"").arg(args_[i]).toStdString());
        if (seen.contains(args_[i]))
            throw UsageError(QStringLiteral("%1 given more than once").arg(args_[i]).toStdString());
        if (i + 1 >= args_.size())
            throw UsageError(QStringLiteral("%1 needs a value").arg(args_[i]).toStdString());
        seen << args_[i];
    }
    for (const char* name : required)
        RequiredOption(QLatin1String(name));
}

int ReportContext::ParseInt(const QString& text, int low, int high, const QString& what)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value < low || value > high) {
        throw UsageError(QStringLiteral("%1 must be a whole number from %2 to %3, not \"%4\"")
                             .arg(what)
                             .arg(low)
                             .arg(high)
                             .arg(text)
                             .toStdString());
    }
    return value;
}

void PrintLine(const QString& line)
{
    const QByteArray bytes = line.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stdout);
    std::fputc('\n', stdout);
}

void PrintJson(const QJsonValue& value)
{
    QJsonDocument document;
    if (value.isArray())
        document.setArray(value.toArray());
    else
        document.setObject(value.toObject());
    const QByteArray bytes = document.toJson(QJsonDocument::Compact);
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stdout);
    std::fputc('\n', stdout);
}

}  // namespace varneth::report
