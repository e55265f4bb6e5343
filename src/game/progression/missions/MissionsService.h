#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/scene/Singleton.h"
#include "game/foundation/config/ConfigKeys.h"
#include "game/foundation/services/TimeProvider.h"
#include "game/progression/missions/MissionLedger.h"

namespace Quillmere::Missions {

/// The missions of this day, week and month. Each use first notices whether one of those has ended.
class IMissionsService {
public:
    /// After every change of the active list, of progress or of claims.
    Signal<> OnMissionsUpdated;

    /// Daily, then weekly, then monthly. This is the live list: copy it to report or claim while walking it.
    virtual const std::vector<MissionState>& GetActive() = 0;
    /// Advances the missions of a kind, by at least 1.
    virtual void ReportProgress(MissionKind kind, int amount) = 0;
    /// Pays a completed mission's reward, once, and gives the brevins credited. A reward that finds no room under the
    /// cap credits 0 and stays to be claimed.
    virtual std::optional<int> TryClaim(std::string_view missionId) = 0;
    virtual std::int64_t GetNextResetEpochSeconds(MissionPeriod period) const = 0;

protected:
    ~IMissionsService() = default;
};

/// Picks the missions for each window of the calendar, counts the player's progress and pays the rewards. A reward that
/// is not claimed within its window is lost.
class MissionsService : public Singleton<MissionsService>, public IMissionsService {
public:
    static constexpr std::string_view RC_DAILY_COUNT = Config::Keys::kDailyMissionCount;
    static constexpr std::string_view RC_WEEKLY_COUNT = Config::Keys::kWeeklyMissionCount;
    static constexpr std::string_view RC_MONTHLY_COUNT = Config::Keys::kMonthlyMissionCount;
    static constexpr std::string_view RC_REWARD_MULT = Config::Keys::kMissionRewardMultiplier;

    const std::vector<MissionState>& GetActive() override;
    void ReportProgress(MissionKind kind, int amount) override;
    std::optional<int> TryClaim(std::string_view missionId) override;
    std::int64_t GetNextResetEpochSeconds(MissionPeriod period) const override;

    // Gameplay's hooks. They do nothing while there is no service.
    static void NotifyCorrectDecision();
    static void NotifyCorrectReport() { NotifyCorrectDecision(); }
    /// An id that is not known is passed empty.
    static void NotifyTicketIssued(std::string_view vehicleModelId, std::string_view violationTypeId);
    static void NotifyTicketStreak(int length);
    static void NotifyPointsGained(int points);
    static void NotifyCurrencyEarned(int amount) { NotifyPointsGained(amount); }
    static void NotifyMatchCompleted();
    static void NotifyMissionsCompleted(int amount);
    static void NotifyMissionCompleted() { NotifyMissionsCompleted(1); }

    void ReportCorrectDecision() { ReportProgress(MissionKind::CorrectDecisions, 1); }
    void ReportTicketIssued(std::string_view vehicleModelId, std::string_view violationTypeId);
    void ReportTicketStreak(int length);
    void ReportTotalPoints(int points);
    void ReportMatchCompleted() { ReportProgress(MissionKind::MatchesCompleted, 1); }
    void ReportMissionsCompleted(int amount);
    void ReportMissionCompleted() { ReportMissionsCompleted(1); }

    /// Starts a count of play time. The service starts one itself, and each further one counts on top of it.
    void HookStaticStatsTrack() { Run(TickPlaytime()); }
    /// There is nothing to undo: the counts end with the service.
    void UnsubscribeStatsHooks() {}
    /// The title in the player's language, or else the id.
    static std::string GetLocalizedMissionTitle(const MissionDef& mission);

    /// Null is ignored.
    void SetTimeProviderForTests(std::shared_ptr<const Services::Time::ITimeProvider> provider);
    void ForceRecomputeForTests() { RecomputeActiveIfNeeded(true); }

private:
    void OnCreate() override;

    std::string CurrentWindowId(MissionPeriod period) const;
    void RecomputeActiveIfNeeded(bool forced = false);

    void Advance(int step, const std::function<bool(const MissionDef&)>& counts);
    /// True when something changed.
    bool TryIncrement(const MissionState& mission, int step);
    void Complete(const MissionState& mission);
    void Publish();
    Routine TickPlaytime();

    std::vector<MissionDef> _catalog;
    MissionLedger _progress;
    std::vector<MissionState> _active;
    std::shared_ptr<const Services::Time::ITimeProvider> _time;
    int _playtimeSeconds = 0;
};

} // namespace Quillmere::Missions
