/*
 * Moves active missions forward as gameplay reports arrive, and pays for the completed ones. The
 * static Notify calls pass to the instance if there is one, and its Report methods reach Advance
 * with a step and a test of which missions count. TryIncrement changes each matching record, and
 * Complete marks it claimable and reports the completion as progress in turn. TryClaim later pays
 * through CurrencyManager and marks the record claimed. Publish saves and announces the changes.
 */
#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/core/GuardedStep.h"
#include "engine/locale/Locale.h"
#include "game/foundation/analytics/Analytics.h"
#include "game/foundation/config/ConfigAccess.h"
#include "game/foundation/ui/feedback/GameFeedbackUI.h"
#include "game/progression/economy/CurrencyManager.h"
#include "game/progression/missions/MissionsService.h"

namespace Quillmere::Missions {

namespace {

constexpr std::string_view kTable = "Missions";
constexpr int kSecondsPerMinute = 60;

// A mission without a filter admits any id, even an empty one. With a filter set, an unknown id,
// which arrives empty, does not match.
bool Admits(std::string_view filter, std::string_view id) {
    return filter.empty() || filter == id;
}

int RewardOf(const MissionDef& mission) {
    // A negative multiplier counts as 0. A reward of 50 with a multiplier of 1.5 pays 75.
    const float multiplier = std::max(0.0f, ConfigAccess::GetFloat(MissionsService::RC_REWARD_MULT, 1));
    const float reward = multiplier * static_cast<float>(mission.reward);
    // Infinity and NaN have no integer value to round to, so they pay nothing.
    return std::isfinite(reward) ? std::max(0, RoundToInt(reward)) : 0;
}

void TrackMission(std::string_view event, const MissionDef& mission, const Json::Members& details) {
    Json::Members payload{{"mission_id", mission.id},
                          {"period", ToLower(NameOf(mission.period))},
                          {"kind", ToLower(NameOf(mission.kind))}};
    payload.insert(payload.end(), details.begin(), details.end());
    Analytics::Track(event, std::move(payload));
}

void ShowMissionCompletedPopup(const MissionDef& mission) {
    // Resolved outside the check for the popup, because the log needs the title even without one.
    const std::string title = MissionsService::GetLocalizedMissionTitle(mission);
    if (auto popups = GameFeedbackUI::Instance()) {
        const std::string heading = Locale().Get(kTable, "mission_completed", "Misión completada");
        popups->ShowFeedback(GameFeedbackUI::FeedbackType::Info, heading, title);
    }
    Log::Info("📋 Misión completada: {} (ID: {})", title, mission.id);
}

} // namespace

void MissionsService::NotifyCorrectDecision() {
    if (auto service = Instance()) service->ReportCorrectDecision();
}

void MissionsService::NotifyTicketIssued(std::string_view vehicleModelId, std::string_view violationTypeId) {
    if (auto service = Instance()) service->ReportTicketIssued(vehicleModelId, violationTypeId);
}

void MissionsService::NotifyTicketStreak(int length) {
    if (auto service = Instance()) service->ReportTicketStreak(length);
}

void MissionsService::NotifyPointsGained(int points) {
    if (auto service = Instance()) service->ReportTotalPoints(points);
}

void MissionsService::NotifyMatchCompleted() {
    if (auto service = Instance()) service->ReportMatchCompleted();
}

void MissionsService::NotifyMissionsCompleted(int amount) {
    if (auto service = Instance()) service->ReportMissionsCompleted(amount);
}

void MissionsService::ReportProgress(MissionKind kind, int amount) {
    // A report of 0 or less still counts as one step. ReportTotalPoints and
    // ReportMissionsCompleted filter such amounts out before they come here.
    Advance(std::max(1, amount), [kind](const MissionDef& mission) { return mission.kind == kind; });
}

void MissionsService::ReportTicketIssued(std::string_view vehicleModelId, std::string_view violationTypeId) {
    // One ticket can advance missions of all three kinds in the same walk. An id only matters to
    // the kind that filters by it.
    Advance(1, [&](const MissionDef& mission) {
        switch (mission.kind) {
            case MissionKind::TicketsIssued: return true;
            case MissionKind::TicketsByVehicleModel: return Admits(mission.vehicleModelId, vehicleModelId);
            case MissionKind::TicketsByViolationType: return Admits(mission.violationTypeId, violationTypeId);
            default: return false;
        }
    });
}

void MissionsService::ReportTicketStreak(int length) {
    if (length <= 0) return;
    Advance(1, [length](const MissionDef& mission) {
        // A required length of 5 accepts reports of 5, 6 and more, each as one step. With a length
        // of 0 any positive streak counts.
        return mission.kind == MissionKind::TicketStreaks && mission.requiredStreakLength <= length;
    });
}

void MissionsService::ReportTotalPoints(int points) {
    if (points > 0) ReportProgress(MissionKind::TotalPoints, points);
}

void MissionsService::ReportMissionsCompleted(int amount) {
    if (amount > 0) ReportProgress(MissionKind::MissionsCompleted, amount);
}

void MissionsService::Advance(int step, const std::function<bool(const MissionDef&)>& counts) {
    // A copy, because a completion reports again and its listeners may have the list rebuilt.
    const std::vector<MissionState> missions = GetActive();
    bool changed = false;
    for (const MissionState& mission : missions) {
        if (counts(*mission.def) && TryIncrement(mission, step)) changed = true;
    }
    // Published once after the walk, not for each mission. Reports nested inside a completion
    // publish their own changes.
    if (changed) Publish();
}

bool MissionsService::TryIncrement(const MissionState& mission, int step) {
    MissionProgress& record = *mission.progress;
    // The window may have ended since the list was fetched; moving the record first keeps this
    // step out of the old window's value.
    record.MoveToWindow(CurrentWindowId(mission.def->period));
    record.lastUpdatedEpoch = _time->UtcNowSeconds();

    const int before = record.value;
    // Value 8 with step 5 and target 10 becomes 10, not 13. A target of 0 or less holds the value
    // at 0 and completes at the first report.
    record.value = Clamp(SaturatingAdd(before, step), 0, std::max(0, mission.def->target));
    // A record that is claimable or claimed cannot complete again in the same window. Further
    // reports at 10 of 10 change nothing and return false.
    const bool completes = record.value >= mission.def->target && !record.claimable && record.claimedAtEpoch == 0;
    if (!completes) return record.value != before;
    Complete(mission);
    return true;
}

void MissionsService::Complete(const MissionState& mission) {
    // Marked before the completion is reported: that report walks the missions again, this one
    // included if it counts completions, and the mark stops an endless recursion.
    mission.progress->claimable = true;
    // Guarded so that a failing popup does not keep the completion from being counted.
    GuardedStep("Error mostrando popup de misión completada", [&] { ShowMissionCompletedPopup(*mission.def); });
    // May complete another mission on the way: the second daily completion takes
    // "daily_complete_2" to its target, and that in turn is a step for "weekly_complete_5".
    ReportMissionCompleted();
    TrackMission("missions_progress", *mission.def,
                 {{"value", mission.progress->value}, {"target", mission.def->target}, {"status", "claimable"}});
}

std::optional<int> MissionsService::TryClaim(std::string_view missionId) {
    const std::vector<MissionState>& active = GetActive();
    const auto found = std::ranges::find_if(active, [&](const auto& state) { return state.def->id == missionId; });
    if (found == active.end()) return std::nullopt;
    // These refer to the catalog and the ledger, not to elements of the active list, so they stay
    // valid if the payment leads to a rebuild.
    const MissionDef& mission = *found->def;
    MissionProgress& record = *found->progress;
    const bool isDue = record.claimable && record.claimedAtEpoch <= 0;
    if (!isDue || record.windowId != CurrentWindowId(mission.period)) return std::nullopt;

    // Marked before it is paid: the payment runs listeners and reports, which may come back here.
    record.claimable = false;
    // At least 1, because 0 stands for unclaimed and would let TryIncrement complete the mission
    // again.
    record.claimedAtEpoch = std::max<std::int64_t>(1, _time->UtcNowSeconds());
    const auto currency = Economy::CurrencyManager::Instance();
    const int credited = currency ? currency->Earn(RewardOf(mission), "mission_reward", "missions") : 0;
    // With no currency manager or nothing credited, the marks are put back so the player can try
    // again. The result is 0, which tells this case from a mission that has nothing to claim.
    if (credited <= 0) {
        record.claimable = true;
        record.claimedAtEpoch = 0;
        return 0;
    }
    Publish();
    TrackMission("missions_claim", mission, {{"reward", credited}});
    return credited;
}

std::string MissionsService::GetLocalizedMissionTitle(const MissionDef& mission) {
    const std::string fallback = mission.id.empty() ? "Misión desconocida" : mission.id;
    return mission.titleKey.empty() ? fallback : Locale().Get(kTable, mission.titleKey, fallback);
}

Routine MissionsService::TickPlaytime() {
    while (true) {
        co_await Seconds(1);
        // The counter belongs to the service, so two running counts share it and reach 60 in about
        // 30 seconds. It is not stored, so a partial minute ends with the service.
        if (++_playtimeSeconds < kSecondsPerMinute) continue;
        _playtimeSeconds = 0;
        ReportProgress(MissionKind::PlayTimeMinutes, 1);
    }
}

} // namespace Quillmere::Missions
