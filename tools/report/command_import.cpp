// import: draw results from a CSV file into the history, all or nothing,
// saved as the program saves and only under the history's lock.
#include "tools/report/report_commands.h"

#include "history/draw_import.h"
#include "history/history_keeper.h"
#include "history/history_location.h"
#include "history/history_lock.h"

#include <QFileInfo>
#include <QJsonObject>
#include <QJsonValue>

#include <cstdio>
#include <optional>

namespace varneth::report {
namespace {

QJsonValue IndexOrNull(std::optional<DrawIndex> index)
{
    return index ? QJsonValue(*index) : QJsonValue();
}

void PrintError(const QString& message)
{
    std::fprintf(stderr, "varneth-report import: %s\n", message.toLocal8Bit().constData());
}

}  // namespace

int RunImport(ReportContext& context)
{
    const bool dryRun = context.IsSet(QStringLiteral("dry-run"));
    const QString results = context.Args().front();

    // The user's history is created from the delivered one at the first
    // import, as the entry window's first save does.
    const bool userHistory = context.HistoryPath().isEmpty();
    const QString target = userHistory ? UserHistoryPath() : context.HistoryPath();
    // A dry run writes nothing, so it needs no lock (and keeps none from a
    // program starting meanwhile).
    // A --history file must already be a history; the lock would otherwise
    // make its folder.
    if (!userHistory && !QFileInfo(target).isFile())
        throw UsageError(QStringLiteral("%1: there is no history file there").arg(target).toStdString());
    std::optional<HistoryLock> lock;
    if (!dryRun) {
        lock.emplace(target);
        if (lock->TryAcquire() != HistoryLock::Outcome::Acquired) {
            PrintError(QStringLiteral("the history %1 was not changed: %2").arg(target, lock->FailureReason()));
            return 2;
        }
    }
    // Read only now, under the lock, so no save can come in between.
    const HistoryLoad loaded = userHistory ? LoadStartupHistory() : LoadHistoryFile(target);
    if (!loaded.store)
        throw UsageError(loaded.error.toStdString());

    const ImportPlan plan = PlanImportFile(*loaded.store, results);
    if (plan.Refused()) {
        PrintError(plan.refusal);
        return 2;
    }
    if (!dryRun) {
        HistoryKeeper keeper(*loaded.store, target);
        const SaveOutcome saved = keeper.StoreNewDraws(plan.newDraws);
        if (!saved.Ok()) {
            PrintError(saved.message);
            return 1;
        }
    }

    if (context.Json()) {
        PrintJson(QJsonObject{{"added", plan.Added()},
                              {"present", plan.present},
                              {"first_added", IndexOrNull(plan.FirstAdded())},
                              {"last_added", IndexOrNull(plan.LastAdded())},
                              {"draws", plan.DrawsAfter()}});
        return 0;
    }
    PrintLine(dryRun ? QStringLiteral("Dry run: %1; the history would hold %2 draws; nothing was written")
                           .arg(ImportSummary(plan))
                           .arg(plan.DrawsAfter())
                     : QStringLiteral("%1; the history holds %2 draws")
                           .arg(ImportSummary(plan, ImportTense::Done))
                           .arg(plan.DrawsAfter()));
    return 0;
}

}  // namespace varneth::report
