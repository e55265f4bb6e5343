/*
 * Names the calendar window that a date falls in and finds the date on which the next one begins.
 * Progress is tied to these ids, so a changed format would reset the missions under way.
 */
#include "game/progression/missions/MissionWindows.h"

#include <algorithm>

#include <fmt/core.h>

namespace Quillmere::Missions::MissionWindows {

namespace {

constexpr int kDaysPerWeek = 7;
constexpr int kThursday = 3;

/// Week 1 holds the year's first Thursday. Days before it finish the old year's count, and December never starts anew.
std::int64_t WeekNumber(const Date& date) {
    // Weekdays count from Monday as 0. Friday 2025-03-07 gives Thursday 6 March, 64 days after New
    // Year: 64 / 7 + 1 = 10.
    const Date thursday = date.AddDays(kThursday - date.Weekday());
    // For 2024-12-30 the Thursday lies in 2025; the smaller year keeps the count going, to week
    // 53.
    const Date newYear{std::min(date.year, thursday.year), 1, 1};
    return (thursday.DayNumber() - newYear.DayNumber()) / kDaysPerWeek + 1;
}

} // namespace

std::string IdOf(MissionPeriod period, const Date& date) {
    switch (period) {
        case MissionPeriod::Weekly: return fmt::format("{}-{:02}", date.year, WeekNumber(date));
        case MissionPeriod::Monthly: return fmt::format("{}-{:02}", date.year, date.month);
        default: return fmt::format("{}-{:02}-{:02}", date.year, date.month, date.day);
    }
}

Date NextStart(MissionPeriod period, const Date& date) {
    switch (period) {
        case MissionPeriod::Weekly: return date.AddDays(kDaysPerWeek - date.Weekday());
        // Goes back to the 1st before adding a month, since the next month may have no 31st.
        case MissionPeriod::Monthly: return Date{date.year, date.month, 1}.AddMonths(1);
        default: return date.AddDays(1);
    }
}

} // namespace Quillmere::Missions::MissionWindows
