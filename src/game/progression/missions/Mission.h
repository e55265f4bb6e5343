#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Names.h"

namespace Quillmere {
class Schema;
} // namespace Quillmere

namespace Quillmere::Missions {

enum class MissionPeriod { Daily, Weekly, Monthly };
constexpr auto EnumNames(MissionPeriod) {
    return std::array{"Daily", "Weekly", "Monthly"};
}

/// What a mission counts. A ticket is a correct report, and points are both match points and brevins earned.
enum class MissionKind {
    Unknown,
    TotalPoints,
    CorrectDecisions,
    TicketsIssued,
    PlayTimeMinutes,
    MatchesCompleted,
    TicketsByVehicleModel,
    TicketStreaks,
    TicketsByViolationType,
    MissionsCompleted
};
constexpr auto EnumNames(MissionKind) {
    return std::array{
        "Unknown",          "TotalPoints",           "CorrectDecisions", "TicketsIssued",          "PlayTimeMinutes",
        "MatchesCompleted", "TicketsByVehicleModel", "TicketStreaks",    "TicketsByViolationType", "MissionsCompleted"};
}

/// One authored goal.
struct MissionDef {
    std::string id;
    MissionPeriod period = MissionPeriod::Daily;
    MissionKind kind = MissionKind::Unknown;
    int target = 0;
    /// In brevins, before the configured multiplier.
    int reward = 0;
    /// Keys of the "Missions" table.
    std::string titleKey;
    std::string descKey;
    /// These three are carried as data: nothing reads them.
    std::string iconId;
    std::int64_t startAtEpoch = 0;
    std::int64_t endAtEpoch = 0;
    /// Narrow the kinds that count tickets; empty counts them all.
    std::string vehicleModelId;
    std::string violationTypeId;
    int requiredStreakLength = 0;

    void Describe(Schema& schema);
};

/// How far the player got with a mission in one window of time: in progress, then claimable, then claimed.
struct MissionProgress {
    std::string missionId;
    std::string windowId;
    int value = 0;
    bool claimable = false;
    /// Unix seconds; 0 for never.
    std::int64_t claimedAtEpoch = 0;
    std::int64_t lastUpdatedEpoch = 0;

    /// Starts afresh, unless the record belongs to that window already.
    void MoveToWindow(const std::string& window);
};

/// An active mission. Both records belong to the missions service, and stay in place as long as it lives.
struct MissionState {
    const MissionDef* def = nullptr;
    MissionProgress* progress = nullptr;

    int Remaining() const;
    /// From 0 to 1; 0 without a positive target.
    float Ratio() const;
};

} // namespace Quillmere::Missions
