/*
 * Draws six sample windows with fixed texts and saves each as a PNG of 640 x 440. WriteTextSamples
 * holds a table of file names and drawing functions and gives each function a fresh DeviceContext
 * on a LightGray surface, so no scene depends on another. Within a scene the context keeps its
 * text colour between calls, which is why Text sets it each time and loops that call DrawText
 * directly set it beforehand. Positions are fixed pixel coordinates; Spaced and PaddedBothSides
 * widen texts with blanks.
 */
#include "tools/make_art/text_samples.h"

#include "shell/drawing/palette.h"
#include "shell/drawing/primitives.h"

#include <QDir>
#include <QImage>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace varneth::art {

namespace {

using namespace Palette;

// Leaves the colour set on dc, so a later bare DrawText uses it too.
void Text(DeviceContext& dc, QRgb colour, int x, int y, const std::string& text)
{
    dc.SetTextColor(colour);
    DrawText(dc, x, y, text);
}

// text with one blank before and one after it
std::string Spaced(const std::string& text)
{
    std::string spaced(1, ' ');
    spaced.append(text).push_back(' ');
    return spaced;
}

// Adds two blanks a round, so the result can be one longer than length: the 15 characters of
// "September  1996" grow to 31 for a length of 30. A text already long enough comes back
// unchanged.
std::string PaddedBothSides(std::string text, std::size_t length)
{
    while (text.size() < length) {
        text = Spaced(text);
    }
    return text;
}

void DateWindow(DeviceContext& dc)
{
    DrawFrame(dc, 1, 1, 636, 438, 3, Red);
    // The two magenta frames share the edge at x = 313, with the calendar on the left and the
    // texts and drawn numbers on the right.
    DrawFrame(dc, 5, 5, 313, 434, 3, Magenta);
    DrawFrame(dc, 313, 5, 632, 434, 3, Magenta);
    Text(dc, Navy, 335, 60, "Varneth Numbers Drawn on:");
    Text(dc, Navy, 324, 276, "Select Start-Date for the Graph using Calendar");
    Text(dc, Navy, 330, 296, "Select End-Date for the Chart using Calendar");
    Text(dc, Navy, 350, 316, "Please use Calendar to Select the Date");
    // Eight lines from y = 50 to 302 bound the weekday row and six weeks, each 36 pixels high; the
    // line at 14 closes the month title above them.
    for (int r = 0; r <= 7; ++r) {
        DrawLine(dc, 21, 50 + 36 * r, 300, 50 + 36 * r, PenStyle::Solid, 2, Blue);
    }
    DrawLine(dc, 21, 14, 300, 14, PenStyle::Solid, 2, Blue);
    for (int k = 0; k <= 7; ++k) {
        // Only the outer two of the eight uprights reach up to 14, which leaves the month title in
        // one undivided field.
        const bool outer = k == 0 || k == 7;
        DrawLine(dc, 20 + 40 * k, outer ? 14 : 50, 20 + 40 * k, outer ? 301 : 300, PenStyle::Solid, 2, Blue);
    }
    for (int j = 1; j <= 5; ++j) {
        DrawFrame(dc, 290 + 55 * j, 158, 325 + 55 * j, 194, 3, Magenta);
        Text(dc, Blue, 296 + 55 * j, 168, Spaced(FormatField(27 + j, 2)));
    }
    const char* days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    for (int d = 0; d <= 6; ++d) {
        Text(dc, Yellow, 27 + 40 * d, 60, days[d]);
    }
    Text(dc, Yellow, 320, 96, PaddedBothSides("Wednesday September 30, 1992", 50));
    Text(dc, Black, 82, 24, PaddedBothSides("September  1996", 30));
    for (int r = 1; r <= 6; ++r) {
        for (int k = 1; k <= 7; ++k) {
            // The first week starts at -1, so day 1 falls in the third column, Tue, and day 28 in
            // week 5, column 2, where the frame turns red. d runs up to 40; cells outside 1 to 31
            // get five blanks instead of a number.
            const int d = 7 * (r - 1) + k - 2;
            DrawFrame(dc, 40 * k - 15, 36 * r + 55, 40 * k + 14, 36 * r + 80, 3, d == 28 ? Red : LightGray);
            Text(dc, Black, 40 * k - 12, 36 * r + 60, d >= 1 && d <= 31 ? Spaced(FormatField(d, 2)) : "     ");
        }
    }
}

void EntryWindow(DeviceContext& dc)
{
    DrawFrame(dc, 1, 1, 636, 438, 3, Red);
    DrawBox(dc, 355, 244, 630, 332, 5, Red);
    Text(dc, Navy, 373, 260, "Use  Left Mouse Button  to  Select  or");
    Text(dc, Navy, 373, 280, "Deselect  Numbers.    Unwanted  Old");
    Text(dc, Navy, 373, 300, "Numbers Should be First Deselected.");
    Text(dc, Navy, 41, 7, "Enter New Data for:");
    Text(dc, Yellow, 80, 33, "Wednesday September 30, 1992");
    // The first box shows 0 and the others 32 to 35, the same four numbers that get a red frame in
    // the grid below.
    for (int j = 1; j <= 5; ++j) {
        DrawBox(dc, 52 * j, 67, 52 * j + 38, 103, 3, Red);
        Text(dc, Blue, 52 * j + 6, 77, j == 1 ? "  0 " : Spaced(FormatField(30 + j, 2)));
    }
    // Numbers run down the columns, seven to a column: 39 gives k = 5 and r = 3, so its frame
    // starts at x = 259, y = 258, and the sixth column holds just 36 to 39.
    for (int n = 1; n <= 39; ++n) {
        const int k = (n - 1) / 7;
        const int r = (n - 1) % 7;
        DrawFrame(dc, 41 * k + 54, 39 * r + 141, 41 * k + 91, 39 * r + 176, 3, Navy);
        Text(dc, Navy, 41 * k + 65, 39 * r + 151, FormatField(n, 2));
        if (n >= 32 && n <= 35) {
            DrawFrame(dc, 41 * k + 60, 39 * r + 146, 41 * k + 86, 39 * r + 172, 4, Red);
        }
    }
    // Both messages appear at once, 20 pixels apart, so that a single picture shows either text.
    Text(dc, Red, 57, 114, "Data is INVALID and CAN'T be Saved");
    Text(dc, Blue, 54, 134, "    Data is VALID and CAN be Saved   ");
}

void RegressionWindow(DeviceContext& dc)
{
    DrawBox(dc, 1, 1, 637, 439, 3, Red);
    Text(dc, Navy, 10, 3, "Tested Draws");
    Text(dc, Navy, 500, 3, "Tested Number:");
    Text(dc, Yellow, 610, 3, "39");
    // These five arrays run in parallel with s - 1 as the index, so a sample added to one needs a
    // partner in the others.
    const QRgb colours[] = {Blue, Green, Gray, Red, Magenta};
    const char* labels[] = {"Past 200 Draws", "Past 100 Draws", "Past 50 Draws", "Past 25 Draws", "Past 10 Draws"};
    const char* factors[] = {" ---.--", "   0.30", "-151.52", "  -0.00", " -60.61"};
    const char* cors[] = {"  --.---", " -0.4352", "  0.9999", " -0.0870", "  0.0000"};
    const char* percents[] = {"{--.---%}", "{18.939%}", "{99.980%}", "{ 0.758%}", "{ 0.000%}"};
    const char* freqs[] = {" 0.00%", "15.50%", "20.00%", "99.99%", "100.00%"};
    for (int s = 1; s <= 5; ++s) {
        const int y = 15 * s + 3;
        dc.SetTextColor(colours[s - 1]);
        DrawText(dc, 10, y, labels[s - 1]);
        DrawText(dc, 130, y, "Reg.Factor=", 11);
        // The counts 7, 8 and 9 equal the lengths of the strings in factors, cors and percents,
        // leading blanks included, so replacements must keep those widths.
        DrawText(dc, 205, y, factors[s - 1], 7);
        DrawText(dc, 280, y, "Cor=", 4);
        DrawText(dc, 310, y, cors[s - 1], 8);
        DrawText(dc, 370, y, percents[s - 1], 9);
        DrawText(dc, 470, y, "Freq=", 5);
        DrawText(dc, 510, y, freqs[s - 1], 6);
        DrawText(dc, 570, y, "{12.82%}", 8);
    }
    // One tick per draw, 3 pixels apart, from x = 21 to 618.
    for (int i = 1; i <= 200; ++i) {
        DrawLine(dc, 3 * i + 18, 368, 3 * i + 18, 371, PenStyle::Solid, 2, Navy);
    }
    Text(dc, Maroon, 230, 375, "Frequency and Regression Chart");
    Text(dc, Navy, 19, 375, "<-200 Draws Back");
    Text(dc, Navy, 557, 375, "Present->");
}

void NumberAxisWindows(DeviceContext& dc)
{
    DrawBox(dc, 1, 1, 637, 439, 3, Red);
    DrawLine(dc, 38, 357, 630, 357, PenStyle::Solid, 3, Green);
    for (int n = 1; n <= 39; ++n) {
        // The two characters stand one above the other, since the columns are just 15 pixels
        // apart: 12 puts its 1 at y = 363 and its 2 at y = 376.
        const std::string label = FormatField(n, 2);
        dc.SetTextColor(n == 33 ? Yellow : Maroon);
        DrawText(dc, 15 * n + 35, 363, label.substr(0, 1));
        DrawText(dc, 15 * n + 35, 376, label.substr(1, 1));
    }
    DrawLine(dc, 40, 5, 40, 356, PenStyle::Solid, 3, Green);
    Text(dc, Maroon, 230, 5, "Past 200 Draws");
    Text(dc, Purple, 420, 5, "Number:");
    Text(dc, Yellow, 480, 5, "33");
    Text(dc, Purple, 510, 5, "Drawn:");
    Text(dc, Yellow, 558, 5, "200");
    Text(dc, Purple, 590, 5, "Times");
    Text(dc, Navy, 50, 25, "Number of Times Numbers Drawn");
    // k stops at 27, as 28 * 12 = 336 passes 334. Each step is one unit and 12 pixels; even steps
    // get a longer tick and a label, so k = 2 shows 102 at y = 323.
    for (int k = 1; k * 12 <= 334; ++k) {
        const int y = k * 12;
        if (k % 2 == 0) {
            Text(dc, Navy, 8, 347 - y, FormatField(100 + k, 3));
            DrawLine(dc, 35, 355 - y, 39, 355 - y, PenStyle::Solid, 1, Purple);
        } else {
            DrawLine(dc, 37, 355 - y, 39, 355 - y, PenStyle::Solid, 1, Purple);
        }
    }
    Text(dc, Navy, 8, 350, FormatField(100, 3));
    // Runs from right to left because each dotted line crosses the columns of the smaller numbers;
    // their bars are drawn later and so stay on top.
    for (int n = 39; n >= 1; --n) {
        const int x = 15 * n + 39;
        // Sample heights, kept below 300 by the remainder: number 39 gives 1443 % 300 = 243 and a
        // top at 112.
        const int h = (n * 37) % 300;
        const int top = h == 0 ? 356 : 355 - h;
        DrawLine(dc, x, 355, x, top, PenStyle::Solid, 3, Purple);
        if (h != 0) {
            DrawLine(dc, 41, top, x, top, PenStyle::Dotted, 1, Magenta);
        }
    }
    Text(dc, Navy, 5, 395, "From:");
    Text(dc, Navy, 22, 415, "To:");
    Text(dc, Blue, 51, 395, "Tuesday February 4, 1992");
    Text(dc, Blue, 51, 415, "Wednesday September 30, 1992  (9999 Draws)");
    DrawFrame(dc, 403, 396, 633, 436, 1, Black);  // where the Exit button stands
}

void SkippingWindow(DeviceContext& dc)
{
    DrawFrame(dc, 1, 1, 636, 438, 3, Red);
    dc.SetTextColor(Black);
    for (int i = 0; i <= 9; ++i) {
        DrawText(dc, 156 + 40 * i, 40, std::to_string(i));
        // Row 0 gets no label at the left; from 1 on, each line separates a row or column from the
        // one before it.
        if (i >= 1) {
            DrawText(dc, 111, 70 + 30 * i, std::to_string(10 * i));
            DrawLine(dc, 102, 63 + 30 * i, 536, 63 + 30 * i, PenStyle::Solid, 2, Blue);
            DrawLine(dc, 139 + 40 * i, 36, 139 + 40 * i, 360, PenStyle::Solid, 2, Blue);
        }
    }
    Text(dc, Navy, 500, 7, "Tested Number:");
    Text(dc, Yellow, 610, 7, "39  ");
    for (int r = 0; r <= 9; ++r) {
        for (int k = 0; k <= 9; ++k) {
            DrawBox(dc, 147 + 40 * k, 73 + 30 * r, 172 + 40 * k, 83 + 30 * r, 1, LightGray);
            dc.SetTextColor(Purple);
            // The cell in row 2, column 3 stands for 23 and shows 23 * 11 = 253. The remainder
            // keeps the figure within three digits: 99 gives 1089 and shows 89.
            DrawText(dc, 147 + 40 * k, 70 + 30 * r, FormatField((r * 10 + k) * 11 % 1000, 3));
        }
    }
    Text(dc, Blue, 200, 7, "          ");
    Text(dc, Blue, 240, 7, "  Draws since February 4, 1992");
    // Comes after the ten blanks at the same place, so the figure ends up on top.
    Text(dc, Yellow, 200, 7, "1077");
    Text(dc, Blue, 240, 27, "         Past 50 Draws                   ");
}

void TrendAndPatterns(DeviceContext& dc)
{
    DrawBox(dc, 1, 1, 637, 439, 3, Red);
    Text(dc, Navy, 500, 5, "Tested Number:");
    Text(dc, Navy, 94, 5, "From:");
    Text(dc, Navy, 111, 20, "To:");
    Text(dc, Purple, 10, 5, "600  Draws");
    Text(dc, Purple, 140, 5, "Wednesday September 30, 1992");
    Text(dc, Purple, 140, 20, "Wednesday  September 30, 1992");
    Text(dc, Blue, 610, 5, "39");
    DrawLine(dc, 10, 220, 610, 220, PenStyle::Solid, 1, Blue);
    Text(dc, Blue, 624, 212, "0");
    // One step is 18 pixels from the zero line at 220, so +9 lies at y = 58 and -9 at 382; the
    // labels start 8 pixels above their line.
    for (int i = 1; i <= 9; ++i) {
        DrawLine(dc, 8, 220 + 18 * i, 610, 220 + 18 * i, PenStyle::Dotted, 1, Yellow);
        DrawLine(dc, 8, 220 - 18 * i, 610, 220 - 18 * i, PenStyle::Dotted, 1, Yellow);
        const std::string digits = FormatField(i, 2);
        Text(dc, Blue, 613, 212 - 18 * i, std::string("+").append(digits));
        Text(dc, Blue, 616, 212 + 18 * i, std::string("-").append(digits));
    }
    Text(dc, Maroon, 480, 400, "Indicated Number:");
    Text(dc, Yellow, 604, 400, "39 ");
    Text(dc, Navy, 19, 400, "<-200 Draws Back");
    Text(dc, Blue, 270, 400, "Past 200 Draws");
    Text(dc, Navy, 557, 420, "Present->");
}

}  // namespace

bool WriteTextSamples(const QString& directory)
{
    const std::vector<std::pair<const char*, std::function<void(DeviceContext&)>>> scenes{
        {"date_window", DateWindow},       {"entry_window", EntryWindow},
        {"regression", RegressionWindow},  {"number_axis", NumberAxisWindows},
        {"skipping", SkippingWindow},      {"trend_patterns", TrendAndPatterns},
    };
    QDir().mkpath(directory);
    bool ok = true;
    for (const auto& [name, draw] : scenes) {
        QImage surface(640, 440, QImage::Format_RGB32);
        surface.fill(LightGray);
        {
            // The context's life ends with this block, before surface is saved.
            DeviceContext dc(surface);
            dc.SetBkColor(LightGray);
            draw(dc);
        }
        // save stands before ok, so the remaining scenes are still written after one has failed,
        // while ok stays false from then on. A directory that could not be made also shows up
        // here, as a failed save.
        ok = surface.save(QDir(directory).filePath(QString::fromLatin1(name) + QStringLiteral(".png"))) && ok;
    }
    return ok;
}

}  // namespace varneth::art
