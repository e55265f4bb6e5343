// Emergency vehicles: they come whatever the light, with sirens and a countdown that allows for the traffic ahead.

#include <algorithm>

#include "engine/Engine.h"
#include "engine/ui/Ui.h"
#include "game/foundation/analytics/Analytics.h"
#include "game/play/emergencies/EmergencyTimerManager.h"
#include "game/play/emergencies/VehicleSpecialSirenController.h"
#include "game/play/spawning/VehicleSpawner.h"
#include "game/play/vehicles/VehicleController.h"
#include "game/play/vehicles/papers/VehicleData.h"

namespace Quillmere {

namespace {

// A roll by the emergency rules decides whether a lane gets such a vehicle, whose template is
// drawn from those with special papers. It is made by SpawnVehicleInLane like any other and only
// then put on duty, because the common set-up silences sirens. Its countdown is worked out from
// the spawner's list of active vehicles, shown on a label under the vehicle and handed to the
// timer manager.
constexpr float kEmptyLaneSeconds = 8;
constexpr float kMarginSeconds = 3;
// Keeps a vehicle without a wait from counting as nothing, so a sum above 0 proves that somebody
// is ahead.
constexpr float kLeastSecondsPerVehicle = 0.1f;
/// Undoes the scale of a vehicle's object, so that the label is measured in world units.
constexpr float kLabelScale = 5.12f;

bool IsEmergencyTemplate(const Template& prefab) {
    const auto papers = prefab.Get<VehicleData>();
    return papers && papers->isSpecialVehicle;
}

} // namespace

// Does nothing when the mode forbids specials or the object has no controller. Missing papers are
// logged and cost the vehicle its siren, but it still gets the countdown.
void VehicleSpawner::ConfigureAsEmergency(SceneObject& vehicle) {
    const auto controller = vehicle.Get<VehicleController>();
    if (!_emergencies.IsSpecialsAllowedForCurrentMode() || !controller) return;
    controller->ActivateAsEmergency();
    // Clears any offence while the vehicle is new, before its own roll could make it reportable.
    ConfigureDenunciable(vehicle, false, std::nullopt);
    if (const auto papers = vehicle.Get<VehicleData>()) {
        papers->isSpecialVehicle = true;
        vehicle.GetOrAdd<VehicleSpecialSirenController>()->StartSiren();
    } else {
        Log::Error("[EmergencyConfig] CRITICAL: Vehículo sin capacidad especial: {}", vehicle.Name());
    }

    const float seconds = CalculateEmergencyTimerOptimized(*controller);
    Analytics::Track("emergency_vehicle_spawned", {{"vehicle_name", vehicle.Name()},
                                                   {"lane", controller->currentLane},
                                                   {"timer_duration", seconds},
                                                   {"spawn_mode", EmergencyRules::GetCurrentModeNameSafe()}});
    CreateOptimizedEmergencyTimer(controller, seconds);
}

// False means that no vehicle was made, either because the roll failed or because no special
// template exists.
bool VehicleSpawner::TrySpawnEmergency(const LaneData& lane) {
    if (!_emergencies.ShouldSpawnSpecialVehicle(_spawnRandom)) return false;
    // With no special template the draw is empty, and SpawnVehicleInLane answers that with null.
    const auto vehicle = SpawnVehicleInLane(GetRandomSpecialVehiclePrefab(), lane);
    if (!vehicle) return false;
    Log::Info("[SV] Spawn de emergencia en semáforo verde/normal. Prefab: {}, Lane: {}", vehicle->Name(),
              lane.laneIndex);
    ConfigureAsEmergency(*vehicle);
    return true;
}

Template VehicleSpawner::GetRandomSpecialVehiclePrefab() {
    const std::vector<Template> prefabs = PrefabsWhere(IsEmergencyTemplate);
    Log::WarningIf(prefabs.empty(), "[SV] No hay vehículos especiales definidos en el catálogo de prefabs!");
    return DrawFrom(prefabs);
}

// Adds up the checkpoint waits of the others in the lane that have not finished there. The vehicle
// is already registered by now, so it has to skip itself. Positions are not compared: a vehicle
// just made at the top has the rest of its lane ahead.
float VehicleSpawner::CalculateEmergencyTimerOptimized(const VehicleController& vehicle) const {
    float waitsAhead = 0;
    for (const Ref<VehicleController>& other : GetCachedVehicleControllers()) {
        if (other.Get() == &vehicle || other->currentLane != vehicle.currentLane || other->hasCompletedCheckpoint)
            continue;
        waitsAhead += std::max(other->checkpointWaitDuration, kLeastSecondsPerVehicle);
    }
    // Waits of 4 and 0 seconds give 4 + 0.1 + 3 = 7.1; with nobody ahead the result is 8.
    return waitsAhead > 0 ? waitsAhead + kMarginSeconds : kEmptyLaneSeconds;
}

void VehicleSpawner::CreateOptimizedEmergencyTimer(Ref<VehicleController> vehicle, float seconds) {
    const auto canvas = Ui::Group(vehicle, "EmergencyTimer").SizeDelta({10, 2}).With<Canvas>();
    canvas->mode = Canvas::Mode::World;
    canvas->sortingLayer = SortingLayer::Foreground;
    canvas->emissive = true;
    canvas.Object().localScale = {kLabelScale, kLabelScale};
    canvas.Object().localPosition = {0, -7};
    const auto label = Ui::Label(canvas, "TimerText").Size(1).Stretch();
    // The label shows the starting value at once, and keeps it if there is no manager to register
    // with.
    label->SetDecimal(seconds, 1);
    if (const auto countdowns = EmergencyTimerManager::Instance()) {
        countdowns->RegisterTimer(vehicle, label, seconds);
    } else {
        Log::Error("[EmergencyTimer] CRITICAL: EmergencyTimerManager.Instance is null!");
    }
}

} // namespace Quillmere
