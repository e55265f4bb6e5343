/*
 * Does calendar arithmetic by way of two plain counts: days since 1970 for dates and seconds since
 * 1970 for date and time. std::chrono supplies the calendar rules, and results of the arithmetic
 * are clamped to the years 1 to 9999 instead of overflowing. Format replaces the fields of a
 * pattern one after another, and Parse reads by position and then uses Format to check what it
 * read.
 */
#include "engine/core/Date.h"

#include <algorithm>
#include <chrono>

#include <fmt/core.h>

#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"

namespace Quillmere {

namespace {

namespace chrono = std::chrono;

constexpr int kLastYear = 9999;
constexpr std::int64_t kFirstDayNumber = -719162; // 1 January 1
constexpr std::int64_t kLastDayNumber = 2932896;  // 31 December 9999

chrono::year_month_day ToCalendar(const Date& date) {
    return {chrono::year(date.year), chrono::month(date.month), chrono::day(date.day)};
}

int DaysInMonth(int year, int month) {
    return static_cast<int>(static_cast<unsigned>((chrono::year(year) / month / chrono::last).day()));
}

// Pads with zeros to the width of the field: 3 for "MM" gives "03".
std::string PutField(std::string_view pattern, std::string_view field, int value) {
    return ReplaceAll(pattern, field, fmt::format("{:0{}}", value, field.size()));
}

// A field that the pattern lacks counts as 1, a valid year, month or day. Text that is not a
// number gives 0, which is valid for none of them, so Parse rejects it.
int ReadField(std::string_view text, std::string_view pattern, std::string_view field) {
    const std::size_t at = pattern.find(field);
    return at == std::string_view::npos ? 1 : ParseInt(text.substr(at, field.size())).value_or(0);
}

} // namespace

Date Date::FromDayNumber(std::int64_t days) {
    const chrono::year_month_day date{
        chrono::sys_days(chrono::days(std::clamp(days, kFirstDayNumber, kLastDayNumber)))};
    return {static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day()))};
}

std::int64_t Date::DayNumber() const {
    return chrono::sys_days(ToCalendar(*this)).time_since_epoch().count();
}

Date Date::AddDays(int days) const {
    return FromDayNumber(DayNumber() + days);
}

Date Date::AddMonths(int months) const {
    // Counts months from January of year 0, so that division and remainder give year and month
    // back. 31 January 2023 plus one month is 2023 * 12 + 0 + 1 = 24277, thus year 2023 and month
    // 2, and the day drops to 28. The limits stand for January of year 1 and December of 9999.
    const int total = std::clamp(SaturatingAdd(year * 12 + month - 1, months), 12, kLastYear * 12 + 11);
    const int newYear = total / 12;
    const int newMonth = total % 12 + 1;
    return {newYear, newMonth, std::min(day, DaysInMonth(newYear, newMonth))};
}

Date Date::AddYears(int years) const {
    // Going through months turns 29 February 2024 plus one year into 28 February 2025.
    return AddMonths(SaturatingMultiply(years, 12));
}

int Date::Weekday() const {
    // The ISO number runs from 1 for Monday to 7 for Sunday.
    return static_cast<int>(chrono::weekday(chrono::sys_days(ToCalendar(*this))).iso_encoding()) - 1;
}

std::string Date::Format(std::string_view pattern) const {
    return PutField(PutField(PutField(pattern, "yyyy", year), "MM", month), "dd", day);
}

std::optional<Date> Date::Parse(std::string_view text, std::string_view pattern) {
    // Equal lengths let a field's place in the pattern serve as its place in the text.
    if (text.size() != pattern.size()) return std::nullopt;
    const Date date{ReadField(text, pattern, "yyyy"), ReadField(text, pattern, "MM"), ReadField(text, pattern, "dd")};
    const bool exists = date.year >= 1 && ToCalendar(date).ok();
    // Writing the date again and comparing catches wrong separators, which ReadField does not look
    // at: "2024/01/05" reads well under "yyyy-MM-dd" but comes back as "2024-01-05".
    return exists && date.Format(pattern) == text ? std::optional(date) : std::nullopt;
}

DateTime DateTime::FromSeconds(std::int64_t seconds) {
    // Counting from the first supported day keeps the number from being negative, so `/` and `%`
    // round the right way. For -1 second the remainder is 86399 and the day number -1: 23:59:59 on
    // 31 December 1969.
    const std::int64_t sinceFirstDay =
        std::clamp(seconds, kFirstDayNumber * kSecondsPerDay, (kLastDayNumber + 1) * kSecondsPerDay - 1) -
        kFirstDayNumber * kSecondsPerDay;
    const int ofDay = static_cast<int>(sinceFirstDay % kSecondsPerDay);
    return {Date::FromDayNumber(kFirstDayNumber + sinceFirstDay / kSecondsPerDay), ofDay / 3600, ofDay / 60 % 60,
            ofDay % 60};
}

std::int64_t DateTime::ToSeconds() const {
    return date.DayNumber() * kSecondsPerDay + ((hour * 60 + minute) * 60 + second);
}

std::string DateTime::Format(std::string_view pattern) const {
    // Case tells "MM" for the month from "mm" for the minute. The fields put in are digits, so a
    // later replacement cannot hit an earlier one.
    return PutField(PutField(PutField(date.Format(pattern), "HH", hour), "mm", minute), "ss", second);
}

} // namespace Quillmere
