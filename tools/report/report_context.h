#pragma once

#include "history/draw_store.h"

#include <QString>
#include <QStringList>

#include <initializer_list>
#include <optional>
#include <stdexcept>

class QJsonValue;

namespace varneth::report {

// A bad argument or an unreadable history: reported on stderr, exit code 2.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What every command gets: its own arguments, the output form and the
// history (loaded on first use, so commands that need none never read it).
// A command that takes "--as-of I" sees the history cut right after draw I:
// the option is taken out of its arguments here.
class ReportContext {
public:
    ReportContext(QStringList args, bool json, QString historyPath, bool takesAsOf = false);

    const QStringList& Args() const { return args_; }
    bool Json() const { return json_; }
    // The --history file, empty for the user's history.
    const QString& HistoryPath() const { return historyPath_; }
    // Whether "--as-of I" was given (and taken out of the arguments).
    bool HasAsOf() const { return asOf_.has_value(); }
    const DrawStore& Store();

    // "--name VALUE" among the command's arguments, or nullopt if absent.
    std::optional<QString> Option(const QString& name) const;
    QString RequiredOption(const QString& name) const;
    // Only the named options, each once with its value, may follow the
    // command, and all of them must: a repeated or stray argument would
    // otherwise be silently ignored.
    void ExpectOptions(std::initializer_list<const char*> names) const;
    // The same for the arguments from `first` on, where the `optional` ones
    // may also be left out.
    void ExpectOptions(qsizetype first, std::initializer_list<const char*> required,
                       std::initializer_list<const char*> optional) const;
    // A whole number in [low, high]; anything else is a UsageError naming `what`.
    static int ParseInt(const QString& text, int low, int high, const QString& what);

private:
    QStringList args_;
    bool json_;
    QString historyPath_;
    std::optional<QString> asOf_;
    std::optional<DrawStore> store_;
};

// Output helpers: stdout, UTF-8, blanks kept.
void PrintLine(const QString& line);
void PrintJson(const QJsonValue& value);

}  // namespace varneth::report
