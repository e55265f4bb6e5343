#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Json.h"
#include "engine/core/Signal.h"
#include "game/progression/stats/GameEventNames.h"
#include "game/progression/stats/StatsRepository.h"

namespace Quillmere::Stats {

/// The lifetime statistics, fed with the events of `GameEventNames`.
class IStatsService {
public:
    virtual ~IStatsService() = default;

    /// After every event, known or not, and after a reset.
    Signal<const StatsSnapshot&> OnStatsUpdated;

    virtual void Track(std::string_view eventName, Json::Members payload = {}) = 0;
    /// The live record; a change to it is stored with the next event.
    virtual StatsSnapshot& GetSnapshot() = 0;
    virtual void Reset() = 0;
};

/// Stores the record after every event, and passes gains of score and currency on to analytics.
class StatsService final : public IStatsService {
public:
    explicit StatsService(std::unique_ptr<IStatsRepository> repository);

    void Track(std::string_view eventName, Json::Members payload = {}) override;
    StatsSnapshot& GetSnapshot() override { return _snapshot; }
    void Reset() override;

private:
    void Apply(std::string_view eventName, const Json& payload);
    void UpdateScore(int score);
    void EndMatch(int score, std::int64_t durationSeconds);
    void Publish();

    std::unique_ptr<IStatsRepository> _repo;
    StatsSnapshot _snapshot;
    int _currentScore = 0;
};

} // namespace Quillmere::Stats
