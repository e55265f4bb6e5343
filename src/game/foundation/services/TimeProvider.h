#pragma once

#include <cstdint>

#include "engine/core/Date.h"

namespace Quillmere::Services::Time {

class ITimeProvider {
public:
    virtual ~ITimeProvider() = default;

    /// Unix time.
    virtual std::int64_t UtcNowSeconds() const = 0;
    virtual DateTime LocalNow() const = 0;
};

/// The device's clock.
class DefaultTimeProvider final : public ITimeProvider {
public:
    std::int64_t UtcNowSeconds() const override;
    DateTime LocalNow() const override;
};

/// A tick is 100 nanoseconds, and UTC tick counts start with the year 1.
inline constexpr std::int64_t kTicksPerSecond = 10'000'000;

std::int64_t UtcNowTicks();
/// False for a count outside the years 1 to 9999.
bool IsValidTickCount(std::int64_t ticks);
DateTime UtcFromTicks(std::int64_t ticks);

} // namespace Quillmere::Services::Time
