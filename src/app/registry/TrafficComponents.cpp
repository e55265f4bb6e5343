/*
 * Adds the vehicles, the lanes they use, their spawner and the traffic lights' interface to the
 * registry.
 */
#include "app/registry/Registry.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/play/emergencies/VehicleSpecialSirenController.h"
#include "game/play/lanes/CheckpointPositionAdjuster.h"
#include "game/play/lanes/LaneManager.h"
#include "game/play/spawning/VehicleSpawner.h"
#include "game/play/traffic/lights/TrafficLightLaneUI.h"
#include "game/play/traffic/lights/TrafficLightsUIBinder.h"
#include "game/play/vehicles/VehicleController.h"
#include "game/play/vehicles/VehiclePrefabCatalog.h"

namespace Quillmere {

void RegisterTrafficComponents(ComponentRegistry& registry) {
    registry.Add<VehicleController, VehiclePrefabCatalog, VehicleSpecialSirenController>();
    // TrafficLightsBootstrap is not a registered type; DefineGame calls its Boot directly after
    // the first scene.
    registry.Add<LaneManager, CheckpointPositionAdjuster, VehicleSpawner, TrafficLightLaneUI, TrafficLightsUIBinder>();
}

} // namespace Quillmere
