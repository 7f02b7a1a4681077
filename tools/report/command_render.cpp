// render: builds a window as the program would and writes its client area,
// or a help dialog, to a PNG file at device pixel ratio 1, 2 or 3. Needs no
// display.
#include "tools/report/report_commands.h"

#include "analyses/random_set.h"
#include "history/span_tables.h"
#include "resources/command_ids.h"
#include "shell/analysis_window.h"
#include "shell/analyzer_app.h"
#include "shell/app/built_in_windows.h"
#include "shell/dialogs/dialog_registry.h"
#include "shell/window_modules.h"

#include <QImage>
#include <QTemporaryDir>

#include <cstdio>
#include <vector>

namespace varneth::report {
namespace {

// The window of each name; it is reached as the user reaches it.
struct RenderTarget {
    const char* name;
    WindowKind kind;
};

constexpr RenderTarget kTargets[] = {
    {"main", kMainWindow},
    {"frequency", kFrequencyAnalyzer},
    {"regression", kRegressionAnalyzer},
    {"conjunction", kConjunctionAnalyzer},
    {"overdue", kOverdueChart},
    {"chart-select", kFrequencyChartSelect},
    {"patterns", kPatternsView},
    {"entry-select", kEntrySelect},
    {"trend-select", kTrendSelect},
    {"skipping", kSkippingTable},
    {"random", kRandomGenerator},
    {"chart", kFrequencyChart},
    {"trend", kTrendGraph},
    {"entry", kDrawEntry},
};

const RenderTarget* FindTarget(const QString& name)
{
    for (const RenderTarget& target : kTargets) {
        if (name == QLatin1String(target.name))
            return &target;
    }
    return nullptr;
}

// --span 200|100|50|25|10|all as the DrawsToTest value 1..6.
int ParseSpan(const QString& text)
{
    for (int s = 1; s <= kSpanCount; ++s) {
        if (text == QString::number(SpanLength[s]))
            return s;
    }
    if (text == QLatin1String("all"))
        return kSpanCount + 1;
    throw UsageError(QStringLiteral("--span must be one of 200, 100, 50, 25, 10, all, not \"%1\"").arg(text).toStdString());
}

// Every "--click X,Y" in order.
std::vector<QPoint> ClickOptions(const QStringList& args)
{
    std::vector<QPoint> clicks;
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] != QLatin1String("--click"))
            continue;
        const QStringList xy = i + 1 < args.size() ? args[i + 1].split(QLatin1Char(',')) : QStringList();
        if (xy.size() != 2)
            throw UsageError("--click needs X,Y in client coordinates");
        clicks.emplace_back(ReportContext::ParseInt(xy[0], -32768, 32767, QStringLiteral("--click X")),
                            ReportContext::ParseInt(xy[1], -32768, 32767, QStringLiteral("--click Y")));
    }
    return clicks;
}

// Selects the draw `index` in the open date-selection window, as its
// navigation would, and has it show the selection.
void SelectDraw(AnalyzerApp& app, int index)
{
    AppState& state = app.State();
    const DrawStore& store = state.history.Store();
    // The entry selection reaches the last 200 draws and the next one.
    const bool entry = state.WindowState == kEntrySelect;
    const int low = entry ? store.DrawIndexOfSlot(1) : 0;
    const int high = entry ? store.DrawIndexOfSlot(kNextDrawSlot) : store.DrawCount() - 1;
    if (index < low || index > high)
        throw UsageError(QStringLiteral("--select must be from %1 to %2 here").arg(low).arg(high).toStdString());
    state.SelectedDrawIndex = index;
    if (entry)
        state.RecentPosition = store.SlotOfDrawIndex(index);
    app.SendInternalCommand(kShowCalendarCommand);
}

int WriteImage(const QImage& image, const QString& path)
{
    if (image.isNull() || !image.save(path, "PNG")) {
        std::fprintf(stderr, "varneth-report render: cannot write %s\n", path.toLocal8Bit().constData());
        return 1;
    }
    return 0;
}

// --scale 1|2|3: the device pixel ratio the picture is drawn at (1 unless given).
int ScaleOption(const ReportContext& context)
{
    const auto scale = context.Option(QStringLiteral("--scale"));
    if (!scale)
        return 1;
    if (*scale != QLatin1String("1") && *scale != QLatin1String("2") && *scale != QLatin1String("3"))
        throw UsageError(QStringLiteral("--scale must be 1, 2 or 3, not \"%1\"").arg(*scale).toStdString());
    return scale->toInt();
}

int RenderDialogResource(const QString& name, const QString& out, int scale)
{
    const QImage image = RenderDialog(name, scale);
    if (image.isNull())
        throw UsageError(QStringLiteral("no window or dialog named %1").arg(name).toStdString());
    return WriteImage(image, out);
}

}  // namespace

int RunRender(ReportContext& context)
{
    const QStringList& args = context.Args();
    if (args.isEmpty() || args.front().startsWith(QLatin1String("--")))
        throw UsageError("render needs a WINDOW");
    const QString name = args.front();
    const QString out = context.RequiredOption(QStringLiteral("--out"));
    const int scale = ScaleOption(context);
    const RenderTarget* target = FindTarget(name);
    if (!target)
        return RenderDialogResource(name, out, scale);

    // The program's history, saved (if a click ever saved) to a scratch file.
    QTemporaryDir scratch;
    AnalyzerApp app(HistoryKeeper(context.Store(), scratch.filePath(QStringLiteral("history.csv"))), RegisterBuiltInWindows);
    app.SetDialogRunner([](QWidget*, const QString&) {});
    AnalysisWindow& main = app.OpenMainWindow();
    // The random set is seeded from the clock; --seed makes a picture repeatable.
    if (const auto seed = context.Option(QStringLiteral("--seed")))
        app.State().randomSet = MakeRandomSetFromSeed(
            static_cast<std::uint32_t>(ReportContext::ParseInt(*seed, 0, 2147483647, QStringLiteral("--seed"))));
    if (const auto number = context.Option(QStringLiteral("--number")))
        app.State().TestedNumber = ReportContext::ParseInt(*number, 1, 39, QStringLiteral("--number"));

    // Each window opened is drawn at the scale from its first paint on.
    const auto drawTopAtScale = [&app, scale] { app.TopWindow()->SetSurfaceRatio(scale); };
    drawTopAtScale();
    // A window over a date selection opens from the selection, which opens
    // from the main window like every first-level window.
    const WindowKinds& kinds = app.Kinds();
    const bool overSelection = kinds.IsSecondLevel(target->kind);
    const int firstLevel = overSelection ? kinds.Setup(target->kind).parentKind : target->kind;
    if (firstLevel != kMainWindow)
        main.Command(kinds.Setup(firstLevel).openedBy);
    drawTopAtScale();
    if (const auto select = context.Option(QStringLiteral("--select"))) {
        const bool dateSelection = firstLevel != kMainWindow && kinds.KindOpenedOver(firstLevel) != kNoKind;
        if (!dateSelection)
            throw UsageError("--select is for the date selections and the windows they open");
        SelectDraw(app, ReportContext::ParseInt(*select, 0, kMaxDrawCount, QStringLiteral("--select")));
    }
    if (overSelection) {
        app.FlushPaints();
        app.TopWindow()->Command(kOpenOverSelection);
        if (app.State().WindowState != target->kind)
            throw UsageError(QStringLiteral("%1 did not open over its date selection").arg(name).toStdString());
        drawTopAtScale();
    }
    // The constructors set DrawsToTest; the option applies to the open window.
    if (const auto span = context.Option(QStringLiteral("--span")))
        app.State().DrawsToTest = ParseSpan(*span);

    AnalysisWindow& window = *app.TopWindow();
    app.FlushPaints();
    for (const QPoint click : ClickOptions(args)) {
        window.LeftButtonDown(click.x(), click.y());
        app.FlushPaints();
    }
    app.FlushPaints();
    return WriteImage(window.ClientPicture(scale), out);
}

}  // namespace varneth::report
