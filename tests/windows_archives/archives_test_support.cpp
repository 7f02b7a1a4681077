#include "tests/windows_archives/archives_test_support.h"

#include "history/draw_calendar.h"
#include "shell/drawing/device_context.h"
#include "shell/drawing/system_font.h"
#include "shell/shared_commands.h"
#include "shell/window_kind.h"

#include <typeinfo>

namespace varneth::testing {

void ArchivesTest::UseHistory(std::vector<Draw> archive)
{
    app.reset();
    app = std::make_unique<AnalyzerApp>(
        HistoryKeeper(DrawStore::FromArchive(std::move(archive)), dir.filePath(QStringLiteral("own.csv"))));
    app->SetDialogRunner([this](QWidget* parent, const QString& resource) { dialogs.push_back({parent, resource}); });
    Main();
}

AnalysisWindow& ArchivesTest::OpenOverDateSelection(int mainButton, int index)
{
    Click(Main(), mainButton);
    AnalysisWindow& selection = Top();
    app->FlushPaints();

    // A build without the date-selection windows has bare ones: the test then
    // leaves the selection and grays the items as they would.
    const bool bare = typeid(selection.Behaviour()) == typeid(KindBehaviour);
    AppState& state = State();
    state.SelectedDrawIndex = index;
    if (bare) {
        state.SelectionLimit = state.history.Store().DrawCount();
        state.DrawDateText = FormatDrawDate(DrawDateOf(static_cast<DrawIndex>(index)));
        state.ChartEndText = FormatChartEnd(static_cast<DrawIndex>(index), state.DrawDateText);
    }
    app->SendInternalCommand(kShowCalendarCommand);

    Click(selection, 1020);
    if (bare) {
        for (int command : {301, 302, 303, 304, 401, 402, 403, 404, 1131, 1161})
            selection.EnableMenuItem(command, false);
        app->OpenWindow(selection.Kind() == kFrequencyChartSelect ? kFrequencyChart : kTrendGraph, selection);
    }
    app->FlushPaints();
    return Top();
}

QRgb PixelAt(const AnalysisWindow& window, int x, int y)
{
    return window.Surface().pixel(x, y);
}

bool ShowsText(const AnalysisWindow& window, int x, int y, std::string_view text, QRgb colour)
{
    QImage expected = window.Surface().copy();
    DeviceContext dc(expected);
    dc.SetBkColor(Palette::LightGray);
    dc.SetTextColor(colour);
    const int count = static_cast<int>(text.size());
    dc.TextOut(x, y, text, count);
    const QString cells = SystemFont::Cells(QString::fromUtf8(text.data(), count), count);
    const QRect area(x, y, SystemFont::TextWidth(cells), SystemFont::CellHeight);
    return expected.copy(area) == window.Surface().copy(area);
}

int CountPixels(const AnalysisWindow& window, const QRect& area, QRgb colour)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            count += PixelAt(window, x, y) == colour ? 1 : 0;
    }
    return count;
}

}  // namespace varneth::testing
