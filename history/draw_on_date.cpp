// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/draw_on_date.h"

#include "history/draw_calendar.h"

#include <chrono>
#include <cstdint>
#include <vector>

namespace varneth {
namespace {

using std::chrono::sys_days;

sys_days DaysOf(const DrawDate& date)
{
    return sys_days(std::chrono::year(date.year) / date.month / date.day);
}

// For each day from the first draw's to the last's a history can hold, the
// draw on it or -1; built once, stepping through the draws as the calendar
// does.
class DrawOfDay {
public:
    DrawOfDay() : first_(DaysOf(DrawDateOf(0)))
    {
        DrawDate date = DrawDateOf(0);
        for (int i = 0; i < kMaxDrawCount; ++i) {
            if (i > 0)
                date = DrawDateAfter(date, static_cast<DrawIndex>(i));
            const auto at = static_cast<std::size_t>((DaysOf(date) - first_).count());
            draws_.resize(at + 1, -1);
            draws_[at] = static_cast<DrawIndex>(i);
        }
    }

    sys_days First() const { return first_; }
    sys_days Last() const { return first_ + std::chrono::days(static_cast<int>(draws_.size()) - 1); }
    DrawIndex On(sys_days day) const { return draws_[static_cast<std::size_t>((day - first_).count())]; }

private:
    sys_days first_;
    std::vector<DrawIndex> draws_;
};

const DrawOfDay& Days()
{
    static const DrawOfDay days;
    return days;
}

QString IsoText(int year, int month, int day)
{
    char text[kIsoDateLength];
    WriteIsoDate(DrawDate{0, day, month, year}, text);
    return QString::fromLatin1(text, kIsoDateLength);
}

QString IsoText(DrawIndex index)
{
    return IsoText(DrawDateOf(index).year, DrawDateOf(index).month, DrawDateOf(index).day);
}

}  // namespace

std::optional<DrawIndex> DrawOnDate(int year, int month, int day, QString* fault)
{
    const std::chrono::year_month_day date{std::chrono::year(year),
                                           std::chrono::month(static_cast<unsigned>(month)),
                                           std::chrono::day(static_cast<unsigned>(day))};
    if (!date.ok()) {
        *fault = QStringLiteral("the date \"%1\" is not a real date").arg(IsoText(year, month, day));
        return std::nullopt;
    }
    const DrawOfDay& days = Days();
    const sys_days when(date);
    if (when < days.First()) {
        *fault = QStringLiteral("there is no draw on %1: the first draw was on %2")
                     .arg(IsoText(year, month, day), IsoText(DrawIndex{0}));
        return std::nullopt;
    }
    if (when > days.Last()) {
        *fault = QStringLiteral("the draw of %1 lies beyond the %2 draws a history can hold (the last on %3)")
                     .arg(IsoText(year, month, day))
                     .arg(kMaxDrawCount)
                     .arg(IsoText(static_cast<DrawIndex>(kMaxDrawCount - 1)));
        return std::nullopt;
    }
    const DrawIndex index = days.On(when);
    if (index < 0) {
        const std::string_view weekday = WeekdayNames[std::chrono::weekday(when).c_encoding()];
        *fault =
            QStringLiteral("there is no draw on %1, a %2")
                .arg(IsoText(year, month, day), QLatin1String(weekday.data(), static_cast<qsizetype>(weekday.size())));
        return std::nullopt;
    }
    return index;
}

}  // namespace varneth
