#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/core/Date.h"

namespace Quillmere {

/// The device's date, time and time zone.
class DeviceClock {
public:
    /// Gives the seconds by which local time is ahead of UTC at a Unix time.
    using TimeZone = std::function<int(std::int64_t unixSeconds)>;

    /// With a start time the clock is simulated and follows the run's real time. Without a zone it takes the system's.
    DeviceClock(std::optional<std::int64_t> startUnixSeconds, TimeZone zone);

    std::int64_t UnixMilliseconds() const;
    std::int64_t UnixSeconds() const;
    DateTime LocalNow() const { return ToLocal(UnixSeconds()); }
    Date Today() const { return LocalNow().date; }
    DateTime ToLocal(std::int64_t unixSeconds) const;
    /// A local time that a clock change skips is read by the old clock; a repeated one gives its first turn.
    std::int64_t ToUnixSeconds(const DateTime& local) const;

    /// Sets the clock, as its user might. It is simulated from then on.
    void Set(std::int64_t unixSeconds);

private:
    std::optional<std::int64_t> _simulatedStartMs;
    TimeZone _zone;
};

DeviceClock& WallClock();

} // namespace Quillmere
