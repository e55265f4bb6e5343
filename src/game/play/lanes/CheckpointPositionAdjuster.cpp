/*
 * Moves the checkpoint points of the road's lanes to a common height, at start or on command, and
 * can log where they stand. It changes the scene objects themselves, so LaneManager's answers,
 * which read those positions at each call, follow at once.
 */
#include "game/play/lanes/CheckpointPositionAdjuster.h"

#include "engine/Engine.h"
#include "game/play/lanes/LaneManager.h"

namespace Quillmere {

void CheckpointPositionAdjuster::AdjustCheckpointPositions() const {
    const auto road = Find<LaneManager>();
    if (!road) return Log::Error("No se encontró LaneManager!");
    for (const LaneManager::LaneData& lane : road->lanes) {
        const Vec2 before = lane.checkpointPoint->Position();
        // Only the height changes. LaneManager matches vehicles to lanes by the x of this point,
        // so x has to stay as it was.
        lane.checkpointPoint->SetPosition({before.x, newCheckpointY});
        Log::InfoIf(showAdjustmentInfo, "Checkpoint ajustado: {} - Y: {} -> {}", lane.checkpointPoint->Name(), before.y,
                    newCheckpointY);
    }
    Log::Info("Se ajustaron {} checkpoints a Y = {}", road->lanes.size(), newCheckpointY);
}

void CheckpointPositionAdjuster::ShowCurrentCheckpointPositions() {
    const auto road = Find<LaneManager>();
    if (!road) return;
    Log::Info("Posiciones actuales de checkpoints:");
    for (const auto& lane : road->lanes)
        Log::Info("- {}: Y = {}", lane.checkpointPoint->Name(), lane.checkpointPoint->Position().y);
}

void CheckpointPositionAdjuster::Describe(Schema& schema) {
    schema.Field("adjustOnStart", adjustOnStart)
        .Field("newCheckpointY", newCheckpointY)
        .Field("showAdjustmentInfo", showAdjustmentInfo);
    schema.Command("AdjustCheckpointPositions", [this] { AdjustCheckpointPositions(); });
    schema.Command("ShowCurrentCheckpointPositions", ShowCurrentCheckpointPositions);
}

void CheckpointPositionAdjuster::OnStart() {
    // LaneManager puts its points at its own default height when it builds lanes, so lanes built
    // after this call need the adjustment again.
    if (adjustOnStart) AdjustCheckpointPositions();
}

} // namespace Quillmere
