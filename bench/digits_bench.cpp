// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The calendar's day arithmetic and the hand-written number loops of the
// history file and the figures, each beside the standard library's way of
// doing the same (<chrono>, std::to_chars, std::from_chars): the library is
// used wherever it is as fast, and these figures say where it is not.
#include "analyses/fixed_point.h"
#include "history/draw_calendar.h"
#include "history/draw_fields.h"

#include <benchmark/benchmark.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace varneth {
namespace {

// ---- The calendar ----

// The day arithmetic before <chrono>: the day number of the era's month and
// day (which may run past the month's end), back to a date by the civil
// calendar's formulas.
DrawDate HandDrawDateOf(int i)
{
    DrawDate date;
    if (i < 378) {
        static constexpr int kOffset[3]{0, 2, 3};
        static constexpr int kWeekday[3]{2, 4, 5};
        date = {kWeekday[i % 3], 7 * (i / 3) + 4 + kOffset[i % 3], 2, 1992};
    } else if (i < 924) {
        static constexpr int kOffset[5]{0, 2, 3, 5, 6};
        static constexpr int kWeekday[5]{2, 4, 5, 0, 1};
        const int r = i - 378;
        date = {kWeekday[r % 5], 7 * (r / 5) + 5 + kOffset[r % 5], 7, 1994};
    } else {
        date = {(i - 921) % 7, i - 917, 8, 1996};
    }
    const int y = date.year - (date.month <= 2);
    const int era = y / 400;
    const int yearOfEra = y - era * 400;
    const int shiftedMonth = date.month + (date.month > 2 ? -3 : 9);
    const int days =
        era * 146097 + yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + (153 * shiftedMonth + 2) / 5 + date.day - 1;
    const int dayOfEra = days - (days / 146097) * 146097;
    const int year = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int dayOfYear = dayOfEra - (365 * year + year / 4 - year / 100);
    const int monthFromMarch = (5 * dayOfYear + 2) / 153;
    date.day = dayOfYear - (153 * monthFromMarch + 2) / 5 + 1;
    date.month = monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9;
    date.year = (days / 146097) * 400 + year + (date.month <= 2);
    return date;
}

constexpr int kDrawIndices = kMaxDrawCount + 1;

void Items(benchmark::State& state, std::size_t perIteration)
{
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * perIteration));
}

void BM_DrawDateOf(benchmark::State& state)
{
    for (auto _ : state) {
        for (int i = 0; i < kDrawIndices; ++i)
            benchmark::DoNotOptimize(DrawDateOf(static_cast<DrawIndex>(i)));
    }
    Items(state, kDrawIndices);
}

void BM_DrawDateOf_HandBaseline(benchmark::State& state)
{
    for (auto _ : state) {
        for (int i = 0; i < kDrawIndices; ++i)
            benchmark::DoNotOptimize(HandDrawDateOf(i));
    }
    Items(state, kDrawIndices);
}

// Every draw's date in turn, as the history file reads them.
void BM_DrawDateAfter(benchmark::State& state)
{
    for (auto _ : state) {
        DrawDate date = DrawDateOf(0);
        for (int i = 1; i < kDrawIndices; ++i) {
            date = DrawDateAfter(date, static_cast<DrawIndex>(i));
            benchmark::DoNotOptimize(date);
        }
    }
    Items(state, kDrawIndices);
}

// ---- Writing numbers ----

constexpr unsigned kSmallNumbers = 39;

// The history file's index, as SerializeHistory writes it.
char* HandWriteIndex(unsigned value, char* p)
{
    char digits[5];
    int length = 0;
    for (; length == 0 || value > 0; value /= 10)
        digits[length++] = static_cast<char>('0' + value % 10);
    while (length > 0)
        *p++ = digits[--length];
    return p;
}

char* LibraryWriteIndex(unsigned value, char* p)
{
    return std::to_chars(p, p + 5, value).ptr;
}

// A drawn number, 1 to 39.
char* HandWriteNumber(unsigned n, char* p)
{
    if (n >= 10)
        *p++ = static_cast<char>('0' + n / 10);
    *p++ = static_cast<char>('0' + n % 10);
    return p;
}

char* LibraryWriteNumber(unsigned n, char* p)
{
    return std::to_chars(p, p + 2, n).ptr;
}

template <char* (*Write)(unsigned, char*)>
void BM_WriteIndices(benchmark::State& state)
{
    std::vector<char> out(static_cast<std::size_t>(kDrawIndices) * 6);
    for (auto _ : state) {
        char* p = out.data();
        for (unsigned i = 0; i < static_cast<unsigned>(kDrawIndices); ++i) {
            p = Write(i, p);
            *p++ = ',';
        }
        benchmark::DoNotOptimize(p);
        benchmark::ClobberMemory();
    }
    Items(state, kDrawIndices);
}

template <char* (*Write)(unsigned, char*)>
void BM_WriteNumbers(benchmark::State& state)
{
    // The numbers in a scattered order, as draws give them.
    std::vector<unsigned> numbers;
    for (unsigned k = 0; k < 1000 * kSmallNumbers; ++k)
        numbers.push_back(k * 17 % kSmallNumbers + 1);
    std::vector<char> out(numbers.size() * 3);
    for (auto _ : state) {
        char* p = out.data();
        for (const unsigned n : numbers) {
            p = Write(n, p);
            *p++ = ',';
        }
        benchmark::DoNotOptimize(p);
        benchmark::ClobberMemory();
    }
    Items(state, numbers.size());
}

// WriteIsoDate's digits one by one, as it wrote them before; called, not
// inlined, as WriteIsoDate is.
[[gnu::noinline]] void HandWriteIsoDate(const DrawDate& date, char* out)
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

template <void (*Write)(const DrawDate&, char*)>
void BM_WriteIsoDates(benchmark::State& state)
{
    std::vector<DrawDate> dates;
    for (int i = 0; i < kDrawIndices; ++i)
        dates.push_back(DrawDateOf(static_cast<DrawIndex>(i)));
    std::vector<char> out(dates.size() * kIsoDateLength);
    for (auto _ : state) {
        char* p = out.data();
        for (const DrawDate& date : dates) {
            Write(date, p);
            p += kIsoDateLength;
        }
        benchmark::DoNotOptimize(p);
        benchmark::ClobberMemory();
    }
    Items(state, dates.size());
}

// ---- Reading numbers ----

// "0,1,2,...,32767," and "n,n,n,..." for n from 1 to 39 scattered: the
// index and number fields of a history's lines.
std::string IndexText()
{
    std::string text;
    for (int i = 0; i < kDrawIndices; ++i)
        text += std::to_string(i) + ',';
    return text;
}

std::string NumberText()
{
    std::string text;
    for (unsigned k = 0; k < 1000 * kSmallNumbers; ++k)
        text += std::to_string(k * 17 % kSmallNumbers + 1) + ',';
    return text;
}

// The reader's loop for a line's index: at most five digits.
const char* HandReadIndex(const char* p, const char*, unsigned& value)
{
    const auto digit = [](char c) { return static_cast<unsigned>(static_cast<unsigned char>(c) - '0'); };
    value = 0;
    for (int digits = 0; digits < 5 && digit(*p) <= 9; ++digits)
        value = value * 10 + digit(*p++);
    return p;
}

// The reader's loop for a number of one or two digits.
const char* HandReadNumber(const char* p, const char*, unsigned& value)
{
    const auto digit = [](char c) { return static_cast<unsigned>(static_cast<unsigned char>(c) - '0'); };
    value = digit(*p);
    if (value > 9)
        return p;
    if (digit(p[1]) <= 9)
        value = value * 10 + digit(*++p);
    return p + 1;
}

const char* LibraryRead(const char* p, const char* end, unsigned& value)
{
    return std::from_chars(p, end, value).ptr;
}

template <const char* (*Read)(const char*, const char*, unsigned&)>
void BM_ReadFields(benchmark::State& state, const std::string& text, std::size_t count)
{
    for (auto _ : state) {
        const char* p = text.data();
        const char* const end = p + text.size();
        unsigned sum = 0;
        while (p < end) {
            unsigned value = 0;
            p = Read(p, end, value) + 1;
            sum += value;
        }
        benchmark::DoNotOptimize(sum);
    }
    Items(state, count);
}

void BM_ReadIndices_Hand(benchmark::State& state)
{
    BM_ReadFields<HandReadIndex>(state, IndexText(), kDrawIndices);
}

void BM_ReadIndices_FromChars(benchmark::State& state)
{
    BM_ReadFields<LibraryRead>(state, IndexText(), kDrawIndices);
}

void BM_ReadNumbers_Hand(benchmark::State& state)
{
    BM_ReadFields<HandReadNumber>(state, NumberText(), 1000 * kSmallNumbers);
}

void BM_ReadNumbers_FromChars(benchmark::State& state)
{
    BM_ReadFields<LibraryRead>(state, NumberText(), 1000 * kSmallNumbers);
}

// ParseCount's digits loop before std::from_chars; called, not inlined, as
// ParseCount is.
[[gnu::noinline]] std::optional<int> HandParseCount(QByteArrayView field)
{
    const QByteArrayView trimmed = TrimmedField(field);
    if (trimmed.isEmpty() || trimmed.size() > 9)
        return std::nullopt;
    int value = 0;
    for (char c : trimmed) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

std::vector<QByteArray> CountFields()
{
    std::vector<QByteArray> fields;
    for (int i = 0; i < kDrawIndices; ++i)
        fields.push_back(i % 4 == 0 ? ' ' + QByteArray::number(i) + ' ' : QByteArray::number(i));
    return fields;
}

template <std::optional<int> (*Parse)(QByteArrayView)>
void BM_ParseCounts(benchmark::State& state)
{
    const std::vector<QByteArray> fields = CountFields();
    for (auto _ : state) {
        int sum = 0;
        for (const QByteArray& field : fields)
            sum += Parse(field).value_or(-1);
        benchmark::DoNotOptimize(sum);
    }
    Items(state, fields.size());
}

// ---- The exact digits of a double ----

std::vector<double> FixedValues()
{
    std::vector<double> values;
    for (int k = 0; k < 1000; ++k)
        values.push_back(std::ldexp(static_cast<double>(k * 7919 % 100003), -(k % 40)) / 3.0);
    return values;
}

void BM_ExactDigits_Printf(benchmark::State& state)
{
    const std::vector<double> values = FixedValues();
    std::string text(1400, '\0');
    for (auto _ : state) {
        for (const double v : values)
            benchmark::DoNotOptimize(std::snprintf(text.data(), text.size(), "%.*f", 1080, v));
    }
    Items(state, values.size());
}

void BM_ExactDigits_ToChars(benchmark::State& state)
{
    const std::vector<double> values = FixedValues();
    std::string text(1400, '\0');
    for (auto _ : state) {
        for (const double v : values)
            benchmark::DoNotOptimize(
                std::to_chars(text.data(), text.data() + text.size(), v, std::chars_format::fixed, 1080).ptr);
    }
    Items(state, values.size());
}

void BM_FormatFixed(benchmark::State& state)
{
    const std::vector<double> values = FixedValues();
    for (auto _ : state) {
        for (const double v : values)
            benchmark::DoNotOptimize(FormatFixed(v, 2));
    }
    Items(state, values.size());
}

BENCHMARK(BM_DrawDateOf);
BENCHMARK(BM_DrawDateOf_HandBaseline);
BENCHMARK(BM_DrawDateAfter);
BENCHMARK(BM_WriteIndices<HandWriteIndex>)->Name("BM_WriteIndices_Hand");
BENCHMARK(BM_WriteIndices<LibraryWriteIndex>)->Name("BM_WriteIndices_ToChars");
BENCHMARK(BM_WriteNumbers<HandWriteNumber>)->Name("BM_WriteNumbers_Hand");
BENCHMARK(BM_WriteNumbers<LibraryWriteNumber>)->Name("BM_WriteNumbers_ToChars");
BENCHMARK(BM_WriteIsoDates<WriteIsoDate>)->Name("BM_WriteIsoDates");
BENCHMARK(BM_WriteIsoDates<HandWriteIsoDate>)->Name("BM_WriteIsoDates_HandBaseline");
BENCHMARK(BM_ReadIndices_Hand);
BENCHMARK(BM_ReadIndices_FromChars);
BENCHMARK(BM_ReadNumbers_Hand);
BENCHMARK(BM_ReadNumbers_FromChars);
BENCHMARK(BM_ParseCounts<ParseCount>)->Name("BM_ParseCounts");
BENCHMARK(BM_ParseCounts<HandParseCount>)->Name("BM_ParseCounts_HandBaseline");
BENCHMARK(BM_ExactDigits_Printf);
BENCHMARK(BM_ExactDigits_ToChars);
BENCHMARK(BM_FormatFixed);

}  // namespace
}  // namespace varneth

BENCHMARK_MAIN();
