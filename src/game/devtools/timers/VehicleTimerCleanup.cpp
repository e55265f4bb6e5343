/*
 * Repairs the timers of a scene in two independent ways: removal is left to the timer manager,
 * under the two removal switches, while adding is done here by going through the vehicles. Start
 * can trigger the removal only.
 */
#include "game/devtools/timers/VehicleTimerCleanup.h"

#include "engine/Engine.h"
#include "game/play/vehicles/VehicleController.h"
#include "game/play/vehicles/VehicleTimer.h"
#include "game/play/vehicles/VehicleTimerManager.h"

namespace Quillmere {

void VehicleTimerCleanup::Describe(Schema& schema) {
    schema.Field("cleanupOnStart", cleanupOnStart).Field("verbose", verbose);
    schema.Field("removeOrphanedTimers", removeOrphanedTimers).Field("removeInvalidTimers", removeInvalidTimers);
    schema.Command("CheckTimerStatus", VehicleTimerManager::CheckTimerStatus);
    schema.Command("CleanupTimers", [this] { CleanupTimers(); });
    schema.Command("AddMissingTimers", AddMissingTimers);
}

void VehicleTimerCleanup::OnStart() {
    if (cleanupOnStart) CleanupTimers();
}

void VehicleTimerCleanup::CleanupTimers() const {
    // Runs before the removal, so the report still covers the timers about to go.
    if (verbose) VehicleTimerManager::CheckTimerStatus();
    VehicleTimerManager::CleanupTimers(removeOrphanedTimers, removeInvalidTimers);
}

void VehicleTimerCleanup::AddMissingTimers() {
    int added = 0;
    ForEach<VehicleController>([&](VehicleController& vehicle) {
        // Skipping vehicles that have a timer keeps a repeated run from adding a second one.
        if (vehicle.Get<VehicleTimer>()) return;
        vehicle.Object().Add<VehicleTimer>();
        Log::Info("Timer añadido a {}", vehicle.Name());
        ++added;
    });
    Log::Info("Timers añadidos: {}", added);
}

} // namespace Quillmere
