/*
 * Reads the wall clock as Unix seconds, local time or ticks, and turns ticks back into a date.
 */
#include "game/foundation/services/TimeProvider.h"

#include "engine/core/Numbers.h"
#include "engine/device/WallClock.h"

namespace Quillmere::Services::Time {

namespace {

// The ticks from the start of the year 1 to the start of 1970.
constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;
constexpr std::int64_t kLastTick = 3'155'378'975'999'999'999;
constexpr std::int64_t kTicksPerMillisecond = kTicksPerSecond / 1000;

} // namespace

std::int64_t DefaultTimeProvider::UtcNowSeconds() const {
    return WallClock().UnixSeconds();
}

DateTime DefaultTimeProvider::LocalNow() const {
    return WallClock().LocalNow();
}

std::int64_t UtcNowTicks() {
    // One Unix second is 1000 milliseconds, so 10,000,000 ticks are added to the epoch. Extreme
    // clock values saturate instead of overflowing.
    return SaturatingAdd(SaturatingMultiply(WallClock().UnixMilliseconds(), kTicksPerMillisecond), kUnixEpochTicks);
}

bool IsValidTickCount(std::int64_t ticks) {
    return ticks > 0 && ticks <= kLastTick;
}

DateTime UtcFromTicks(std::int64_t ticks) {
    // Works in whole seconds, so any fraction of a second is dropped.
    return DateTime::FromSeconds(ticks / kTicksPerSecond - kUnixEpochTicks / kTicksPerSecond);
}

} // namespace Quillmere::Services::Time
