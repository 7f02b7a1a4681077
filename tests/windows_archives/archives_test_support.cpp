/*
 * Starts the program on a chosen archive, opens windows over a date selection, and compares what
 * they painted with expected text or colours. UseHistory replaces the running program, so
 * references to windows taken before it must not be used afterwards. OpenOverDateSelection flushes
 * paints between its steps, and the pixel helpers then read the finished surface.
 */
#include "tests/windows_archives/archives_test_support.h"

#include "shell/drawing/device_context.h"
#include "shell/drawing/system_font.h"
#include "shell/shared_commands.h"

namespace varneth::testing {

void ArchivesTest::UseHistory(std::vector<Draw> archive)
{
    // The old program is gone before the new one is built, so the two do not exist side by side.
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
    // The draw chosen as the selection's navigation leaves it, shown.
    State().SelectedDrawIndex = index;
    // Setting the index alone changes just the state; the command makes the selection show that
    // draw before 1020 opens the next window.
    app->SendInternalCommand(kShowCalendarCommand);
    app->FlushPaints();
    Click(selection, 1020);
    app->FlushPaints();
    EXPECT_NE(&Top(), &selection) << "1020 opened nothing over window " << selection.Kind();
    return Top();
}

QRgb PixelAt(const AnalysisWindow& window, int x, int y)
{
    return window.Surface().pixel(x, y);
}

bool ShowsText(const AnalysisWindow& window, int x, int y, std::string_view text, QRgb colour)
{
    // Drawing on a copy keeps the window's surface untouched, and comparing just the text's cells
    // ignores everything around them.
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
    // QRect's bottom and right are the last pixels inside, hence the inclusive bounds.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            count += PixelAt(window, x, y) == colour ? 1 : 0;
    }
    return count;
}

}  // namespace varneth::testing
