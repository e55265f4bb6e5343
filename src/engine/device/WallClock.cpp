/*
 * Tells the time from the system clock, or from a simulated start plus the run's real time once
 * one is set. Both paths meet in UnixMilliseconds, from which the seconds are derived, and ToLocal
 * adds the zone's offset to a Unix time.
 */
#include "engine/device/WallClock.h"

#include <chrono>
#include <ctime>

#include "engine/core/Local.h"
#include "engine/core/Numbers.h"
#include "engine/scene/Clock.h"

namespace Quillmere {

namespace {

constexpr std::int64_t kMsPerSecond = 1000;

int SystemOffset(std::int64_t unixSeconds) {
    const std::time_t time = unixSeconds;
    std::tm local{};
    // localtime_r need not read the zone settings by itself, so tzset does it first.
    tzset();
    return localtime_r(&time, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

std::int64_t RunMilliseconds() {
    return Saturate<std::int64_t>(Clock().RealSeconds() * kMsPerSecond);
}

} // namespace

DeviceClock::DeviceClock(std::optional<std::int64_t> startUnixSeconds, TimeZone zone)
    : _zone(zone ? std::move(zone) : SystemOffset) {
    if (startUnixSeconds) Set(*startUnixSeconds);
}

std::int64_t DeviceClock::UnixMilliseconds() const {
    using namespace std::chrono;
    if (_simulatedStartMs) return SaturatingAdd(*_simulatedStartMs, RunMilliseconds());
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::int64_t DeviceClock::UnixSeconds() const {
    return UnixMilliseconds() / kMsPerSecond;
}

DateTime DeviceClock::ToLocal(std::int64_t unixSeconds) const {
    return DateTime::FromSeconds(SaturatingAdd(unixSeconds, _zone(unixSeconds)));
}

std::int64_t DeviceClock::ToUnixSeconds(const DateTime& local) const {
    // The offsets of the day before and the day after are the only two that can apply.
    const std::int64_t wall = local.ToSeconds();
    const std::int64_t byEarlierOffset = wall - _zone(wall - kSecondsPerDay);
    const std::int64_t byLaterOffset = wall - _zone(wall + kSecondsPerDay);
    // Suppose clocks go from UTC+1 to UTC+2 at 02:00. The skipped 02:30 becomes 03:30 by the
    // earlier offset and 01:30 by the later; neither matches, so the earlier stands.
    return ToLocal(byEarlierOffset) != local && ToLocal(byLaterOffset) == local ? byLaterOffset : byEarlierOffset;
}

void DeviceClock::Set(std::int64_t unixSeconds) {
    // Set to 100 seconds when the run is 5000 ms old, it stores 95000, and adding the run time
    // gives 100000 again.
    _simulatedStartMs = SaturatingAdd(SaturatingMultiply(unixSeconds, kMsPerSecond), -RunMilliseconds());
}

DeviceClock& WallClock() {
    return Local<DeviceClock>();
}

} // namespace Quillmere
