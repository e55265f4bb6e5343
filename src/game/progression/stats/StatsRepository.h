#pragma once

#include <string_view>

#include "game/progression/stats/StatsSnapshot.h"

namespace Quillmere::Stats {

/// Where the statistics are kept between runs.
class IStatsRepository {
public:
    virtual ~IStatsRepository() = default;

    /// What is missing or unreadable comes back as 0 or empty.
    virtual StatsSnapshot Load() const = 0;
    virtual void Save(const StatsSnapshot& snapshot) = 0;
    /// Deletes the record.
    virtual void Reset() = 0;
};

/// Keeps them in the preferences.
class StatsRepository final : public IStatsRepository {
public:
    static constexpr std::string_view Key = "stats.snapshot.v1";

    StatsSnapshot Load() const override;
    void Save(const StatsSnapshot& snapshot) override;
    void Reset() override;
};

} // namespace Quillmere::Stats
