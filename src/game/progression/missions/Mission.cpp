/*
 * Maps authored mission data to its fields and does the small sums on a mission's progress: the
 * move to another window, what remains and the ratio.
 */
#include "game/progression/missions/Mission.h"

#include <algorithm>

#include "engine/Engine.h"

namespace Quillmere {

/// Unix seconds, which outgrow an `int`.
static void Read(const Authored& in, std::int64_t& out) {
    if (in.value.GetKind() != Json::Kind::Integer) in.Fail("expected a whole number");
    out = in.value.AsInt64().value_or(0);
}

} // namespace Quillmere

namespace Quillmere::Missions {

void MissionDef::Describe(Schema& schema) {
    schema.Field("id", id).Field("period", period).Field("kind", kind).Field("target", target).Field("reward", reward);
    schema.Field("titleKey", titleKey).Field("descKey", descKey).Field("iconId", iconId);
    schema.Field("startAtEpoch", startAtEpoch).Field("endAtEpoch", endAtEpoch);
    schema.Field("vehicleModelId", vehicleModelId).Field("violationTypeId", violationTypeId);
    schema.Field("requiredStreakLength", requiredStreakLength);
}

void MissionProgress::MoveToWindow(const std::string& window) {
    // Replaces the whole record, so the value, the claimable mark and the claim time return to
    // their defaults, and an unclaimed reward goes with them.
    if (windowId != window) *this = {.missionId = missionId, .windowId = window};
}

int MissionState::Remaining() const {
    // Widened to 64 bits, so the subtraction cannot overflow before it is saturated. Target 10 and
    // value 4 leave 6; a missing record counts as 0.
    const std::int64_t target = def ? def->target : 0;
    return std::max(0, Saturate<int>(target - (progress ? progress->value : 0)));
}

float MissionState::Ratio() const {
    if (!def || !progress || def->target <= 0) return 0;
    return Clamp01(static_cast<float>(progress->value) / static_cast<float>(def->target));
}

} // namespace Quillmere::Missions
