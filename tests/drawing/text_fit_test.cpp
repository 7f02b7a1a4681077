// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The windows place their texts at fixed pixels, laid out for a font of about 16 x 7 pixels
// with narrow blanks. These tests hold the font to that: each of the widest texts must end
// before the next text, line or frame to its right.
#include "drawing/device_context.h"
#include "drawing/palette.h"
#include "drawing/system_font.h"
#include "history/draw_calendar.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QString>
#include <QStringList>

#include <span>
#include <string>

namespace varneth {
namespace {

QString PaddedBothSides(QString text, int length)
{
    while (text.size() < length) {
        text = QLatin1Char(' ') + text + QLatin1Char(' ');
    }
    return text;
}

// Last pixel column a text occupies when drawn at x.
int LastColumn(int x, const QString& text)
{
    return x + SystemFont::TextWidth(text) - 1;
}

TEST(SystemFontTest, MeasuresLikeTheLayoutAssumes)
{
    EXPECT_EQ(SystemFont::CellHeight, 16);
    EXPECT_EQ(SystemFont::TextWidth(QStringLiteral(" ")), 4);
    // Right-aligned numbers need every digit equally wide.
    for (char digit = '0'; digit <= '9'; ++digit) {
        EXPECT_EQ(SystemFont::TextWidth(QString(QLatin1Char(digit))), 8) << digit;
    }
    const QString lower = QStringLiteral("abcdefghijklmnopqrstuvwxyz");
    const double average = SystemFont::TextWidth(lower) / double(lower.size());
    EXPECT_GT(average, 6.0);
    EXPECT_LT(average, 8.0);
}

struct Placed {
    const char* window;
    const char* text;
    int x;
    int lastColumn;  // rightmost column the text may cover
};

void PrintTo(const Placed& p, std::ostream* os)
{
    *os << p.window << ": \"" << p.text << "\" at " << p.x;
}

class TextFitTest : public ::testing::TestWithParam<Placed> {};

TEST_P(TextFitTest, EndsBeforeWhatStandsToItsRight)
{
    const Placed& p = GetParam();
    EXPECT_LE(LastColumn(p.x, QString::fromLatin1(p.text)), p.lastColumn) << p.window << ": \"" << p.text << '"';
}

INSTANTIATE_TEST_SUITE_P(
    Windows, TextFitTest,
    ::testing::Values(
        // Date selection: inside the right half's frame (its left side covers column 631).
        Placed{"date", "Varneth Numbers Drawn on:", 335, 630},
        Placed{"date", "Select End-Date for the Chart using Calendar", 330, 630},
        Placed{"date", "Select Start-Date for the Graph using Calendar", 324, 630},
        Placed{"date", "Please use Calendar to Select the Date", 350, 630},
        Placed{"date", "Wed", 27 + 40 * 3, 58 + 40 * 3},     // weekday header inside its column
        Placed{"date", " 28 ", 40 * 7 - 12, 40 * 7 + 12},    // day inside its day frame
        Placed{"date", " 39 ", 296 + 55 * 5, 323 + 55 * 5},  // number inside its box
        // Entry window: help lines inside the width-5 box, validity lines left of the buttons.
        Placed{"entry", "Use  Left Mouse Button  to  Select  or", 373, 626},
        Placed{"entry", "Deselect  Numbers.    Unwanted  Old", 373, 626},
        Placed{"entry", "Numbers Should be First Deselected.", 373, 626},
        Placed{"entry", "    Data is VALID and CAN be Saved   ", 54, 352},
        Placed{"entry", " 39 ", 52 * 5 + 6, 52 * 5 + 35},
        Placed{"entry", "39", 41 * 5 + 65, 41 * 5 + 83},  // grid number inside the selection frame
        // Regression rows: each field ends before the next one starts; the last inside the frame.
        Placed{"regression", "Past 200 Draws", 10, 129}, Placed{"regression", "Reg.Factor=", 130, 204},
        Placed{"regression", "-151.52", 205, 279}, Placed{"regression", "Cor=", 280, 309},
        Placed{"regression", " -0.4352", 310, 369}, Placed{"regression", "{99.980%}", 370, 469},
        Placed{"regression", "Freq=", 470, 509}, Placed{"regression", "99.99%", 510, 569},
        Placed{"regression", "{12.82%}", 570, 634}, Placed{"regression", "Tested Number:", 500, 609},
        Placed{"regression", "<-200 Draws Back", 19, 229}, Placed{"regression", "Present->", 557, 634},
        Placed{"regression", "Frequency and Regression Chart", 230, 556},
        // Number-axis charts.
        Placed{"frequency", "Past 200 Draws", 500, 634},
        Placed{"frequency", "100", 8, 34},  // scale label left of the long mark
        Placed{"overdue", "10", 18, 35}, Placed{"conjunction", "Number:", 420, 479},
        Placed{"conjunction", "39", 480, 509}, Placed{"conjunction", "Drawn:", 510, 557},
        Placed{"conjunction", "200", 558, 589}, Placed{"conjunction", "Times", 590, 634},
        Placed{"frequency chart", "From:", 5, 50}, Placed{"frequency chart", "To:", 22, 50},
        Placed{"frequency chart", " 162", 3, 34},
        Placed{"frequency chart", "Wednesday September 30, 1992  (9999 Draws)", 51, 402},  // left of Exit
        // Patterns, skipping, trend.
        Placed{"patterns", "Indicated Number:", 480, 603}, Placed{"patterns", "39 ", 604, 634},
        Placed{"skipping", "Tested Number:", 500, 609}, Placed{"skipping", "39  ", 610, 634},
        Placed{"skipping", "          ", 200, 239}, Placed{"skipping", "9999", 200, 239},
        Placed{"skipping", "         Past 50 Draws                   ", 240, 499},
        Placed{"skipping", "  Draws since February 4, 1992", 240, 499}, Placed{"skipping", "90", 111, 137},
        Placed{"trend", "600  Draws", 10, 93}, Placed{"trend", "From:", 94, 139}, Placed{"trend", "To:", 111, 139},
        Placed{"trend", "Wednesday  September 30, 1992", 140, 499}, Placed{"trend", "+ 9", 613, 634},
        Placed{"trend", "- 9", 616, 634}, Placed{"trend", "0", 624, 634}),
    [](const auto& param) {
        std::string name = param.param.window;
        std::erase(name, ' ');
        return name + std::to_string(param.index);
    });

// The calendar's own names, so that every text the windows can show is measured.
const auto& Weekdays = WeekdayNames;
const auto Months = std::span(MonthNames).subspan(1);

TEST(DateLineFitTest, EveryDateLineStaysInsideTheSelectionHalf)
{
    // The date line is the date text with blanks added on both sides to at least 50
    // characters, at x 320; the right half's frame covers columns 631 to 633.
    for (const std::string_view weekday : Weekdays) {
        for (const std::string_view month : Months) {
            for (const char* day : {" 4", "30"}) {
                const QString date = QStringLiteral("%1 %2 %3, 1996")
                                         .arg(QLatin1StringView(weekday), QLatin1StringView(month), QLatin1String(day));
                EXPECT_LE(LastColumn(320, PaddedBothSides(date, 50)), 630) << date.toStdString();
            }
        }
    }
}

TEST(DateLineFitTest, EveryMonthHeadingStaysInsideTheCalendar)
{
    // Heading at x 82, padded to at least 30 characters; the calendar's right line covers 299.
    for (const std::string_view month : Months) {
        const QString heading = PaddedBothSides(QStringLiteral("%1  1996").arg(QLatin1StringView(month)), 30);
        EXPECT_LE(LastColumn(82, heading), 298) << month;
        EXPECT_GE(82, 21);
    }
}

// Columns [first, last] that the visible characters of text drawn at x reach.
std::pair<int, int> InkColumns(int x, const QString& text)
{
    qsizetype first = 0;
    while (first < text.size() && text[first] == QLatin1Char(' ')) {
        ++first;
    }
    qsizetype end = text.size();
    while (end > first && text[end - 1] == QLatin1Char(' ')) {
        --end;
    }
    return {x + SystemFont::TextWidth(text.left(first)), x + SystemFont::TextWidth(text.left(end)) - 1};
}

// Texts redrawn in place carry blanks so that each covers what an earlier one left visible.
void ExpectCovers(int newX, const QString& newText, int oldX, const QString& oldText)
{
    const auto [first, last] = InkColumns(oldX, oldText);
    EXPECT_LE(newX, first) << '"' << newText.toStdString() << "\" over \"" << oldText.toStdString() << '"';
    EXPECT_GE(LastColumn(newX, newText), last)
        << '"' << newText.toStdString() << "\" over \"" << oldText.toStdString() << '"';
}

TEST(RedrawnTextTest, ValidityLinesCoverEachOther)
{
    const QString valid = QStringLiteral("    Data is VALID and CAN be Saved   ");
    const QString invalid = QStringLiteral("Data is INVALID and CAN'T be Saved");
    ExpectCovers(54, valid, 57, invalid);
    ExpectCovers(57, invalid, 54, valid);
}

TEST(RedrawnTextTest, SkippingSpanTextsCoverEachOther)
{
    const QStringList spans{QStringLiteral("        Past 200 Draws                  "),
                            QStringLiteral("         Past 50 Draws                   "),
                            QStringLiteral("  Draws since February 4, 1992")};
    for (const QString& later : spans) {
        for (const QString& earlier : spans) {
            ExpectCovers(240, later, 240, earlier);
        }
    }
    ExpectCovers(200, QStringLiteral("          "), 200, QStringLiteral("9999"));
}

TEST(RedrawnTextTest, DateLinesAndMonthHeadingsCoverEachOther)
{
    const QString widest = PaddedBothSides(QStringLiteral("Wednesday September 30, 1992"), 50);
    const QString narrowest = PaddedBothSides(QStringLiteral("Friday May  1, 1992"), 50);
    ExpectCovers(320, narrowest, 320, widest);
    ExpectCovers(320, widest, 320, narrowest);
    const QString september = PaddedBothSides(QStringLiteral("September  1996"), 30);
    const QString may = PaddedBothSides(QStringLiteral("May  1996"), 30);
    ExpectCovers(82, may, 82, september);
    ExpectCovers(82, september, 82, may);
}

TEST(GlyphPlacementTest, DigitsStayInsideTheBoxThatBlanksASkippingCell)
{
    // A cell's count is drawn at (x, y) and blanked by a box covering x..x+24, y+3..y+12.
    for (const char* digits : {"888", "100", "247", "369", "  5"}) {
        QImage surface(40, 20, QImage::Format_RGB32);
        surface.fill(Palette::LightGray);
        {
            DeviceContext dc(surface);
            dc.SetBkColor(Palette::LightGray);
            dc.SetTextColor(Palette::Purple);
            dc.TextOut(0, 0, std::string_view(digits), 3);
        }
        for (int y = 0; y < surface.height(); ++y) {
            for (int x = 0; x < surface.width(); ++x) {
                if (surface.pixel(x, y) != Palette::LightGray) {
                    EXPECT_TRUE(x <= 24 && y >= 3 && y <= 12) << digits << " ink at " << x << "," << y;
                }
            }
        }
    }
}

}  // namespace
}  // namespace varneth
