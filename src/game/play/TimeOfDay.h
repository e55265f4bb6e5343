#pragma once

#include "engine/core/Math.h"

/// The game's time of day is a count of minutes since midnight.
namespace Quillmere::TimeOfDay {

inline constexpr int kMinutesPerHour = 60;
inline constexpr int kHoursPerDay = 24;
inline constexpr int kMinutesPerDay = kHoursPerDay * kMinutesPerHour;

constexpr int At(int hour, int minute = 0) {
    return hour * kMinutesPerHour + minute;
}

/// Limits a minute to 00:00 to 23:59.
constexpr int Limited(int minutes) {
    return Clamp(minutes, 0, kMinutesPerDay - 1);
}

// Where nothing else is configured or authored.
inline constexpr int kMatchStart = At(8);
inline constexpr int kDawnStart = At(6);
inline constexpr int kDayStart = At(8);
inline constexpr int kDuskStart = At(19);
inline constexpr int kNightStart = At(21);

} // namespace Quillmere::TimeOfDay
