#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Quillmere {

inline constexpr int kSecondsPerDay = 86400;

/// A day of the Gregorian calendar.
struct Date {
    int year = 1970;
    int month = 1;
    int day = 1;

    /// Days since 1 January 1970.
    static Date FromDayNumber(std::int64_t days);
    std::int64_t DayNumber() const;

    Date AddDays(int days) const;
    /// A day that the new month lacks becomes its last.
    Date AddMonths(int months) const;
    Date AddYears(int years) const;
    /// 0 for Monday to 6 for Sunday.
    int Weekday() const;

    /// Writes the date in a pattern made of "yyyy", "MM", "dd" and separators.
    std::string Format(std::string_view pattern) const;
    /// Reads a date written exactly in such a pattern; nothing for a day that does not exist.
    static std::optional<Date> Parse(std::string_view text, std::string_view pattern);

    friend constexpr auto operator<=>(const Date&, const Date&) = default;
};

/// What a calendar and a clock on the wall show.
struct DateTime {
    Date date;
    int hour = 0;
    int minute = 0;
    int second = 0;

    /// Seconds since the start of 1970 on the same wall; limited to the years 1 to 9999.
    static DateTime FromSeconds(std::int64_t seconds);
    std::int64_t ToSeconds() const;

    /// Like `Date::Format`, with "HH", "mm" and "ss" as well.
    std::string Format(std::string_view pattern) const;

    friend constexpr auto operator<=>(const DateTime&, const DateTime&) = default;
};

} // namespace Quillmere
