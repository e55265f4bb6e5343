/*
 * Supplies the missions from the authored asset, or from a built-in list when that yields none.
 * The caller gets its own copy; the missions service loads it once and points into it from its
 * active list, so that copy must not change afterwards.
 */
#include "game/progression/missions/MissionsCatalog.h"

#include "engine/core/Log.h"
#include "engine/scene/Assets.h"

namespace Quillmere::Missions {

namespace {

constexpr std::string_view kCatalogAsset = "Missions/MissionsCatalog";

// Derives the text keys from the id: "daily_play_10m" gives "daily_play_10m_title" and
// "daily_play_10m_desc". A renamed id therefore needs new table entries, and progress stored under
// the old id no longer applies.
MissionDef Define(const std::string& id, MissionPeriod period, MissionKind kind, int target, int reward,
                  const char* iconId, int requiredStreakLength = 0) {
    return {.id = id,
            .period = period,
            .kind = kind,
            .target = target,
            .reward = reward,
            .titleKey = id + "_title",
            .descKey = id + "_desc",
            .iconId = iconId,
            .requiredStreakLength = requiredStreakLength};
}

} // namespace

std::vector<MissionDef> MissionsCatalog::LoadMissions() {
    std::shared_ptr<const MissionsCatalog> catalog;
    // A load that fails inside the guard leaves the pointer null, which leads to the built-in
    // list.
    Guarded([&] { catalog = Assets().LoadData<MissionsCatalog>(kCatalogAsset); });
    return catalog && !catalog->missions.empty() ? catalog->missions : BuildDefaultCatalog();
}

std::vector<MissionDef> MissionsCatalog::BuildDefaultCatalog() {
    using enum MissionPeriod;
    using enum MissionKind;
    // For the streak mission the target is 1 and the length 5, so a single report of a streak of 5
    // or more completes it. The MissionsCompleted entries advance when other missions complete,
    // and they count for each other: finishing "daily_complete_2" is also a step for
    // "weekly_complete_5".
    return {
        Define("daily_correct_10", Daily, CorrectDecisions, 10, 50, "check"),
        Define("daily_play_10m", Daily, PlayTimeMinutes, 10, 40, "clock"),
        Define("daily_earn_200", Daily, TotalPoints, 200, 60, "coin"),
        Define("weekly_correct_100", Weekly, CorrectDecisions, 100, 300, "check"),
        Define("weekly_play_60m", Weekly, PlayTimeMinutes, 60, 250, "clock"),
        Define("monthly_streak_5", Monthly, TicketStreaks, 1, 500, "trophy", 5),
        Define("daily_complete_2", Daily, MissionsCompleted, 2, 80, "star"),
        Define("weekly_complete_5", Weekly, MissionsCompleted, 5, 400, "star"),
        Define("monthly_complete_15", Monthly, MissionsCompleted, 15, 1000, "crown"),
    };
}

void MissionsCatalog::Describe(Schema& schema) {
    schema.Field("missions", missions);
}

} // namespace Quillmere::Missions
