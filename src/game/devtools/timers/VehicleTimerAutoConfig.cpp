/*
 * Turns a flag, set by hand or by the command, into a single update of the timers.
 */
#include "game/devtools/timers/VehicleTimerAutoConfig.h"

#include "engine/Engine.h"
#include "game/play/vehicles/VehicleTimerManager.h"

namespace Quillmere {

void VehicleTimerAutoConfig::Describe(Schema& schema) {
    schema.Field("applyNow", applyNow);
    schema.Command("ApplyNow", [this] { applyNow = true; });
}

void VehicleTimerAutoConfig::OnUpdate() {
    // The flag is cleared even when no manager is found, so such a request is dropped, not kept.
    if (!std::exchange(applyNow, false)) return;
    if (const auto manager = Find<VehicleTimerManager>()) manager->UpdateAllTimers();
}

} // namespace Quillmere
