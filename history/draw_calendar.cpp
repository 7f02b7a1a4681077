#include "history/draw_calendar.h"

#include <cmath>

namespace varneth {
namespace {

constexpr std::array<int, 13> kMonthLengths{0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// Era boundaries of the draw schedule.
constexpr int kFirstFiveAWeek = 378;  // Tuesday July 5, 1994
constexpr int kFirstDaily = 924;      // Wednesday August 7, 1996

// The day text: the day in two characters, a one-digit day after a blank.
std::string DayText(int day)
{
    std::string text = std::to_string(day);
    if (text.size() == 1)
        text.insert(text.begin(), ' ');
    return text;
}

std::string ComposeDate(const DrawDate& date, std::string_view afterWeekday)
{
    std::string text;
    text.reserve(32);
    text += WeekdayNames[date.weekday];
    text += afterWeekday;
    text += MonthNames[date.month];
    text += ' ';
    text += DayText(date.day);
    text += ", ";
    text += std::to_string(date.year);
    return text;
}

// Where draw i falls in its schedule era: day `day` (which may run past the
// month's end) of the era's first month, on the given weekday.
DrawDate EraDayOf(int i)
{
    DrawDate date;
    if (i < kFirstFiveAWeek) {
        // Tuesday +0, Thursday +2, Friday +3 from February 1, 1992.
        static constexpr std::array<int, 3> kOffset{0, 2, 3};
        static constexpr std::array<int, 3> kWeekday{2, 4, 5};
        date.day = 7 * (i / 3) + 4 + kOffset[i % 3];
        date.weekday = kWeekday[i % 3];
        date.month = 2;
        date.year = 1992;
    } else if (i < kFirstDaily) {
        // Tuesday, Thursday, Friday, Sunday, Monday from July 1, 1994.
        static constexpr std::array<int, 5> kOffset{0, 2, 3, 5, 6};
        static constexpr std::array<int, 5> kWeekday{2, 4, 5, 0, 1};
        const int r = i - kFirstFiveAWeek;
        date.day = 7 * (r / 5) + 5 + kOffset[r % 5];
        date.weekday = kWeekday[r % 5];
        date.month = 7;
        date.year = 1994;
    } else {
        // Every day from August 1, 1996.
        date.day = i - 917;
        date.weekday = (i - 921) % 7;
        date.month = 8;
        date.year = 1996;
    }
    return date;
}

// Days from March 1 of year 0 to day `n` of a month (n may run past the
// month's end). Counted from March so that February, with its leap day,
// ends the year.
int DayNumber(int year, int month, int n)
{
    const int y = year - (month <= 2);
    const int era = y / 400;  // y > 0 throughout
    const int yearOfEra = y - era * 400;
    const int shiftedMonth = month + (month > 2 ? -3 : 9);
    return era * 146097 + yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + (153 * shiftedMonth + 2) / 5 + n - 1;
}

}  // namespace

DrawDate DrawDateOf(DrawIndex index)
{
    DrawDate date = EraDayOf(index);
    // The day number as a calendar date, in constant time.
    const int days = DayNumber(date.year, date.month, date.day);
    const int dayOfEra = days - (days / 146097) * 146097;
    const int year = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int dayOfYear = dayOfEra - (365 * year + year / 4 - year / 100);
    const int monthFromMarch = (5 * dayOfYear + 2) / 153;
    date.day = dayOfYear - (153 * monthFromMarch + 2) / 5 + 1;
    date.month = monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9;
    date.year = (days / 146097) * 400 + year + (date.month <= 2);
    return date;
}

DrawDate DrawDateAfter(const DrawDate& previous, DrawIndex index)
{
    const DrawDate era = EraDayOf(index);
    const DrawDate previousEra = EraDayOf(index - 1);
    const int step =
        DayNumber(era.year, era.month, era.day) - DayNumber(previousEra.year, previousEra.month, previousEra.day);
    // Every month has a 28th: up to there only the day moves.
    if (previous.day + step > 28)
        return DrawDateOf(index);
    DrawDate date = previous;
    date.day += step;
    date.weekday = era.weekday;
    return date;
}

std::string FormatDrawDate(const DrawDate& date)
{
    return ComposeDate(date, " ");
}

std::string FormatTrendEndDate(const DrawDate& date)
{
    return ComposeDate(date, "  ");
}

std::string FormatChartEnd(DrawIndex i, std::string_view drawDateText)
{
    std::string text(drawDateText);
    if (text.size() < 29)
        text.append(29 - text.size(), ' ');
    text += " (";
    text += std::to_string(i + 1);
    text += i == 0 ? " Draw)" : " Draws)";
    return text;
}

void WriteIsoDate(const DrawDate& date, char* out)
{
    const auto digit = [](int value) { return static_cast<char>('0' + value % 10); };
    out[0] = digit(date.year / 1000);
    out[1] = digit(date.year / 100);
    out[2] = digit(date.year / 10);
    out[3] = digit(date.year);
    out[4] = '-';
    out[5] = digit(date.month / 10);
    out[6] = digit(date.month);
    out[7] = '-';
    out[8] = digit(date.day / 10);
    out[9] = digit(date.day);
}

std::string FormatIsoDate(const DrawDate& date)
{
    std::string text(kIsoDateLength, ' ');
    WriteIsoDate(date, text.data());
    return text;
}

int GridMonthLength(int month, int year)
{
    if (month == 2) {
        const bool leap = (year % 4 == 0 && year % 100 != 0) || year == 2000;
        return leap ? 29 : 28;
    }
    return kMonthLengths[month];
}

int FirstWeekdayColumn(int month, int year)
{
    int m = month;
    int y = year;
    if (month == 1 || month == 2) {
        m = month + 12;
        y = year - 1;
    }
    int v = static_cast<int>(std::trunc(y * 1.25)) + static_cast<int>(std::trunc((m - 2) * 2.59));
    if (y > 2000)
        v -= static_cast<int>(std::trunc((y - 2000) * 0.01));
    return (v % 7) + 1;
}

}  // namespace varneth
