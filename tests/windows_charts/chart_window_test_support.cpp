/*
 * Opens chart windows, sends them buttons, menu commands and mouse presses, and checks text on the
 * surface pixel by pixel. Button and menu helpers act on whichever window is on top and flush
 * paints, so a text check can follow directly.
 */
#include "tests/windows_charts/chart_window_test_support.h"

#include "shell/drawing/device_context.h"
#include "shell/drawing/palette.h"
#include "shell/drawing/system_font.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QString>

namespace varneth::testing {

AnalysisWindow& ChartWindowTest::Open(int mainButton)
{
    Click(Main(), mainButton);
    app->FlushPaints();
    return Top();
}

void ChartWindowTest::Press(int id)
{
    Click(Top(), id);
    app->FlushPaints();
}

void ChartWindowTest::Pick(int command)
{
    Choose(Top(), command);
    app->FlushPaints();
}

void ChartWindowTest::LeftClick(int x, int y)
{
    QWidget* client = Top().ClientArea();
    const QPointF at(x, y);
    // A press without a release, delivered synchronously to the client area. Paints are not
    // flushed here, so a caller that reads pixels next must do that.
    QMouseEvent press(QEvent::MouseButtonPress, at, client->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(client, &press);
}

::testing::AssertionResult ChartWindowTest::TextAt(int x, int y, std::string_view text, int count, QRgb colour)
{
    const QImage& surface = Surface();
    QImage scratch(surface.size(), surface.format());
    // The scratch image holds nothing but the expected text, so a window's lines or bars running
    // through the cells count as a difference.
    scratch.fill(Palette::White);
    {
        DeviceContext dc(scratch);
        dc.SetBkColor(Palette::LightGray);
        dc.SetTextColor(colour);
        dc.TextOut(x, y, text, count);
    }
    const QString cells = SystemFont::Cells(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())), count);
    const int width = SystemFont::TextWidth(cells);
    for (int row = y; row < y + SystemFont::CellHeight; ++row) {
        for (int column = x; column < x + width; ++column) {
            // The mask drops the alpha byte, so just red, green and blue are compared.
            if ((surface.pixel(column, row) & 0xFFFFFFu) != (scratch.pixel(column, row) & 0xFFFFFFu)) {
                return ::testing::AssertionFailure()
                       << '"' << cells.toStdString() << "\" at (" << x << ", " << y << ") differs at (" << column
                       << ", " << row << "): 0x" << std::hex << (surface.pixel(column, row) & 0xFFFFFFu);
            }
        }
    }
    return ::testing::AssertionSuccess();
}

std::string Field(int value, int width)
{
    std::string text = std::to_string(value);
    // Pads on the left: Field(7, 3) gives two spaces and a 7. A value wider than the field is kept
    // whole.
    if (static_cast<int>(text.size()) < width)
        text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
    return text;
}

}  // namespace varneth::testing
