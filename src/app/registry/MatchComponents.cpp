/*
 * Adds the parts that frame a match to the registry: its manager, the display and feedback, day
 * and night, and the effects and timers on vehicles.
 */
#include "app/registry/Registry.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/foundation/ui/feedback/GameFeedbackUI.h"
#include "game/play/DayNightManager.h"
#include "game/play/hud/GameHUDManager.h"
#include "game/play/hud/KeepBelowHud.h"
#include "game/play/hud/feedback/GameFeedbackSetup.h"
#include "game/play/match/GameManager.h"
#include "game/play/vehicles/HumoParticulas.h"
#include "game/play/vehicles/VehicleLightsController.h"
#include "game/play/vehicles/VehicleTimer.h"
#include "game/play/vehicles/VehicleTimerManager.h"

namespace Quillmere {

void RegisterMatchComponents(ComponentRegistry& registry) {
    registry.Add<GameManager, GameHUDManager, GameFeedbackUI, GameFeedbackSetup, KeepBelowHud>();
    // VehicleTimer is not the VehicleSpecialTimer of emergencies, which is registered with the
    // incidents.
    registry.Add<DayNightManager, VehicleLightsController, HumoParticulas, VehicleTimer, VehicleTimerManager>();
}

} // namespace Quillmere
