/*
 * Completes a scene with the managers for the match, the lanes, the spawning and the checkpoints,
 * at start or on command.
 */
#include "game/devtools/scene/SimpleSetup.h"

#include "engine/Engine.h"
#include "game/play/inspection/CheckpointManager.h"
#include "game/play/lanes/LaneManager.h"
#include "game/play/match/GameManager.h"
#include "game/play/spawning/VehicleSpawner.h"

namespace Quillmere {

namespace {

template <class Manager>
void CreateIfMissing() {
    // The look-up makes the routine repeatable: once a manager exists, however it came there, a
    // second run leaves it alone.
    if (Find<Manager>()) return;
    CreateObjectWith<Manager>();
    Log::Info("Created {}", TypeName<Manager>());
}

} // namespace

void SimpleSetup::Describe(Schema& schema) {
    schema.Field("autoSetup", autoSetup);
    schema.Command("CreateBasicComponents", CreateBasicComponents);
    schema.Command("TestDebug", [] { Log::Info("SimpleSetup is running"); });
}

void SimpleSetup::OnStart() {
    if (autoSetup) CreateBasicComponents();
}

void SimpleSetup::CreateBasicComponents() {
    CreateIfMissing<GameManager>();
    CreateIfMissing<LaneManager>();
    CreateIfMissing<VehicleSpawner>();
    CreateIfMissing<CheckpointManager>();
}

} // namespace Quillmere
