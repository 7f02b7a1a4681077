#include "tools/report/report_context.h"

#include "history/history_file.h"
#include "history/history_location.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include <cstdio>

namespace varneth::report {

ReportContext::ReportContext(QStringList args, bool json, QString historyPath)
    : args_(std::move(args)), json_(json), historyPath_(std::move(historyPath))
{
}

const DrawStore& ReportContext::Store()
{
    if (!store_) {
        HistoryLoad loaded = historyPath_.isEmpty() ? LoadStartupHistory() : LoadHistoryFile(historyPath_);
        if (!loaded.store)
            throw UsageError(loaded.error.toStdString());
        store_ = std::move(loaded.store);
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
    QStringList seen;
    for (qsizetype i = 0; i < args_.size(); i += 2) {
        bool known = false;
        for (const char* name : names)
            known = known || args_[i] == QLatin1String(name);
        if (!known)
            throw UsageError(QStringLiteral("unexpected argument \"%1\"").arg(args_[i]).toStdString());
        if (seen.contains(args_[i]))
            throw UsageError(QStringLiteral("%1 given more than once").arg(args_[i]).toStdString());
        seen << args_[i];
    }
    for (const char* name : names)
        RequiredOption(QLatin1String(name));
}

int ReportContext::ParseInt(const QString& text, int low, int high, const QString& what)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value < low || value > high) {
        throw UsageError(QStringLiteral("%1 must be a whole number from %2 to %3, not \"%4\"")
                             .arg(what).arg(low).arg(high).arg(text).toStdString());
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
