/*
 * Makes sure of a timer manager on creation, then at start or on command has it update the timers.
 * The command labels the vehicles whatever `setupExistingVehicles` says.
 */
#include "game/devtools/timers/VehicleTimerSetup.h"

#include "engine/Engine.h"
#include "game/play/vehicles/VehicleTimerManager.h"

namespace Quillmere {

void VehicleTimerSetup::Describe(Schema& schema) {
    schema.Field("setupOnStart", setupOnStart).Field("setupExistingVehicles", setupExistingVehicles);
    schema.Command("SetupAll", [this] { SetUp(true); });
}

void VehicleTimerSetup::OnCreate() {
    _manager = FindOrCreate<VehicleTimerManager>();
}

void VehicleTimerSetup::OnStart() {
    if (setupOnStart) SetUp(setupExistingVehicles);
}

void VehicleTimerSetup::SetUp(bool labelVehicles) const {
    if (!_manager) return;
    // Labels come first, so that the update below reaches the new ones too.
    if (labelVehicles) _manager->SetupAllVehicleTimers();
    _manager->UpdateAllTimers();
}

} // namespace Quillmere
