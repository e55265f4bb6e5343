/*
 * Breaks a span of seconds into units by division and remainder. The hour form reuses the minute
 * form for what is left of the hour.
 */
#include "game/menu/common/Durations.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/core/Date.h"

namespace Quillmere::Durations {

namespace {

constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerHour = 3600;

} // namespace

std::string FromMinutes(std::int64_t seconds) {
    seconds = std::max<std::int64_t>(seconds, 0);
    return fmt::format("{:02}:{:02}", seconds / kSecondsPerMinute, seconds % kSecondsPerMinute);
}

std::string FromHours(std::int64_t seconds) {
    seconds = std::max<std::int64_t>(seconds, 0);
    // The remainder is below 3600, so its minutes stay below 60: 90125 gives 25 and 125, hence
    // "25:02:05".
    return fmt::format("{:02}:{}", seconds / kSecondsPerHour, FromMinutes(seconds % kSecondsPerHour));
}

std::string TimeLeft(std::int64_t seconds) {
    if (seconds >= kSecondsPerDay) {
        return fmt::format("{}d {:02}h {:02}m", seconds / kSecondsPerDay, seconds % kSecondsPerDay / kSecondsPerHour,
                           seconds % kSecondsPerHour / kSecondsPerMinute);
    }
    // Zero and negative spans take the hour form, as does exactly 3600.
    return seconds > 0 && seconds < kSecondsPerHour ? FromMinutes(seconds) : FromHours(seconds);
}

} // namespace Quillmere::Durations
