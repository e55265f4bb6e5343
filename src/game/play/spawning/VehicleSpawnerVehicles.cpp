// One vehicle's life with the spawner: its choice, its set-up, its monitor and its removal.

#include <algorithm>

#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "game/foundation/config/ConfigAccess.h"
#include "game/play/TutorialHooks.h"
#include "game/play/accidents/AccidentProbabilityManager.h"
#include "game/play/accidents/VehicleAccidentBehavior.h"
#include "game/play/accidents/VehicleAccidentDetector2D.h"
#include "game/play/emergencies/VehicleSpecialSirenController.h"
#include "game/play/glow/GlowSetup.h"
#include "game/play/inspection/CheckpointManager.h"
#include "game/play/spawning/VehicleComponentBundle.h"
#include "game/play/spawning/VehicleLifetimeHook.h"
#include "game/play/spawning/VehicleSpawner.h"
#include "game/play/traffic/lights/TrafficLightManager.h"
#include "game/play/vehicles/HumoParticulas.h"
#include "game/play/vehicles/VehicleController.h"
#include "game/play/vehicles/VehicleLightsController.h"
#include "game/play/vehicles/VehiclePrefabCatalog.h"
#include "game/play/vehicles/VehicleTimerManager.h"
#include "game/play/vehicles/papers/Denunciable.h"
#include "game/play/vehicles/papers/VehicleData.h"

namespace Quillmere {

namespace {

// Vehicles are made here by one path: SpawnVehicleInLane places the template, sets lane and speed,
// may plan an accident, completes the components and registers the result. Registration starts a
// routine that watches the vehicle until it has dropped below the destruction height. Tutorial
// vehicles take the same path, with filtered templates and no accidents, and then have their
// offence overwritten. The list of active vehicles and the on-screen count grow in RegisterVehicle
// and shrink in NotifyVehicleDestroyed.
constexpr int kLastFrontLight = 3;

// A template without an offence component passes, and so does a chance of 0.99; a chance of 1 does
// not, since it would always offend.
bool CanBeInnocent(const Template& prefab) {
    const auto offence = prefab.Get<Denunciable>();
    return !offence || offence->probabilidadDenunciable < 1;
}

} // namespace

// Gives null only for an empty template, which is how an empty draw reaches the callers. A
// template without a controller skips the driving and accident steps but is still completed and
// registered.
Ref<SceneObject> VehicleSpawner::SpawnVehicleInLane(const Template& prefab, const LaneData& lane, Accidents accidents) {
    if (!prefab) return {};
    const Ref<SceneObject> vehicle = prefab.Spawn(lane.spawnPoint->Position());
    if (const auto controller = vehicle->Get<VehicleController>()) {
        ConfigureVehicle(*controller, lane);
        ConfigureAccidentBehavior(*vehicle, lane, accidents);
    }
    SetupVehicleComponents(*vehicle);
    RegisterVehicle(*vehicle);
    LogVerbose("Spawned {} in lane {}", vehicle->Name(), lane.laneIndex + 1);
    return vehicle;
}

void VehicleSpawner::ConfigureDenunciable(SceneObject& vehicle, bool reportable,
                                          std::optional<TipoDenuncia> infraction) {
    VehicleComponentBundle parts(vehicle);
    const auto offence = parts.EnsureDenunciable();
    // The two assignments that follow have the last word over Mark and Acquit. This allows a
    // reportable vehicle without a named infraction, as the headlight lesson needs: it is
    // acquitted first and then flagged.
    infraction ? offence->Mark(*infraction) : offence->Acquit();
    offence->esDenunciable = reportable;
    offence->denunciaAsignada = infraction;
    // Smoke has to be visible for this infraction, so the particles are added unless the template
    // brought its own.
    if (infraction == TipoDenuncia::Humos && !parts.Humo()) vehicle.Add<HumoParticulas>();
}

Ref<VehicleController> VehicleSpawner::SpawnTutorialVehicle(int laneIndex, bool reportable) {
    return SpawnVehicleAtLane(laneIndex, reportable, reportable ? std::optional(TipoDenuncia::Humos) : std::nullopt);
}

Ref<VehicleController> VehicleSpawner::SpawnTutorialVehicleWithType(int laneIndex, TipoDenuncia infraction) {
    return SpawnVehicleAtLane(laneIndex, true, infraction);
}

Ref<VehicleController> VehicleSpawner::SpawnTutorialVehicleHeadlightIssue(int laneIndex, int frontLightIndex) {
    const auto vehicle = SpawnVehicleAtLane(laneIndex, true, std::nullopt);
    if (!vehicle) return {};
    // Out-of-range requests are pulled in rather than refused: 7 becomes 3, and anything below
    // kNoLight becomes kNoLight.
    VehicleComponentBundle(vehicle->Object()).EnsureLights()->forcedFrontOffIndex =
        Clamp(frontLightIndex, VehicleLightsController::kNoLight, kLastFrontLight);
    return vehicle;
}

Ref<VehicleController> VehicleSpawner::SpawnVehicleAtLane(int laneIndex, bool reportable,
                                                          std::optional<TipoDenuncia> infraction) {
    // Must come before the draw, because Prefabs is empty as long as no catalogue is set.
    FindReferences();
    const LaneData* lane = LaneAt(laneIndex);
    if (!lane) return {};
    const auto vehicle = SpawnVehicleInLane(DrawFrom(PrefabsWhere(CanBeInnocent)), *lane, Accidents::Never);
    if (!vehicle) {
        Log::Error("No prefabs available");
        return {};
    }
    // Runs in the same call as the spawn, so it precedes the vehicle's first frame.
    ConfigureDenunciable(*vehicle, reportable, infraction);
    return vehicle->Get<VehicleController>();
}

// Searches the scene's controllers rather than the spawner's own list, so vehicles made elsewhere
// go too. The list and the count are not touched here. An unknown lane gives 0.
int VehicleSpawner::ClearLaneVehicles(int laneIndex) {
    if (!LaneAt(laneIndex)) return 0;
    int cleared = 0;
    ForEach<VehicleController>([&](VehicleController& vehicle) {
        if (vehicle.currentLane != laneIndex) return;
        vehicle.Object().Destroy();
        ++cleared;
    });
    LogVerbose("Cleared {} vehicles from lane {}", cleared, laneIndex + 1);
    return cleared;
}

// Builds a new list on each call, so a caller may destroy vehicles while going through it. Entries
// are used without a test, so a destroyed vehicle must have left the active list through
// NotifyVehicleDestroyed.
std::vector<Ref<VehicleController>> VehicleSpawner::GetCachedVehicleControllers() const {
    std::vector<Ref<VehicleController>> controllers;
    for (const Ref<SceneObject>& vehicle : _activeVehicles) {
        if (const auto controller = vehicle->Get<VehicleController>()) controllers.push_back(controller);
    }
    return controllers;
}

// The count drops only if the vehicle was still listed, so a second notice for the same vehicle
// changes nothing.
void VehicleSpawner::NotifyVehicleDestroyed(Ref<SceneObject> vehicle) {
    // A reset zeroes the count while the last match's vehicles may still be there.
    if (std::erase(_activeVehicles, vehicle) > 0) currentVehiclesOnScreen = std::max(0, currentVehiclesOnScreen - 1);
}

const std::vector<Template>& VehicleSpawner::Prefabs() const {
    // Lives for the whole program, so that a reference can be returned even without a catalogue.
    static const std::vector<Template> kNone;
    return prefabCatalog ? prefabCatalog->GetPrefabs() : kNone;
}

std::vector<Template> VehicleSpawner::PrefabsWhere(bool (*test)(const Template&)) const {
    std::vector<Template> prefabs = Prefabs();
    // Empty templates go first, so a test may read components without checking.
    std::erase_if(prefabs, [&](const Template& prefab) { return !prefab || !test(prefab); });
    return prefabs;
}

// Draws by each controller's spawn probability. Empty templates and those without a controller
// weigh 0. If the weighted draw yields nothing, a plain pick still takes an entry from a list that
// has any.
Template VehicleSpawner::DrawFrom(const std::vector<Template>& prefabs) {
    if (prefabs.empty()) return {};
    const auto choice = WeightedChoice(_spawnRandom, prefabs, [](const Template& prefab) {
        const auto controller = prefab ? prefab.Get<VehicleController>() : nullptr;
        return controller ? controller->spawnProbability : 0;
    });
    return choice ? prefabs[*choice] : _spawnRandom.Pick(prefabs);
}

void VehicleSpawner::ConfigureVehicle(VehicleController& vehicle, const LaneData& lane) {
    vehicle.currentLane = lane.laneIndex;
    vehicle.SetDirection(0, -1);
    if (!lane.waypoints.empty()) vehicle.SetTargetWaypoint(lane.waypoints.front());
    // A template speed of 10 becomes 9 to 11. PassesLightOnRed reckons with the same two bounds,
    // so the draw must not leave them.
    vehicle.maxSpeed *= _spawnRandom.Range(kSlowestSpeedFactor, kFastestSpeedFactor);
    // Comes after the scaling, so the vehicle enters at its own top speed instead of accelerating
    // from rest.
    vehicle.SetInitialSpeed(vehicle.maxSpeed);
}

void VehicleSpawner::ConfigureAccidentBehavior(SceneObject& vehicle, const LaneData& lane, Accidents accidents) {
    using namespace Quillmere::Accidents;
    // Precedes the early returns, so that vehicles which will never cause an accident carry the
    // detector as well.
    vehicle.GetOrAdd<VehicleAccidentDetector2D>();
    if (accidents == Accidents::Never || !ConfigAccess::GetBool("accidents.enabled", true)) return;
    if (TutorialHooks::Current().IsRunning()) return; // no lesson teaches towing
    if (AccidentProbabilityManager::IsLaneBlockedByEmergencyVehicles(lane.laneIndex)) return;

    const int light = static_cast<int>(TrafficLightManager::StateOf(lane.laneIndex));
    if (_spawnRandom.Chance(AccidentProbabilityManager::CalculateAccidentProbability(lane.laneIndex, light))) {
        vehicle.GetOrAdd<VehicleAccidentBehavior>()->SetWillCauseAccident(true);
    }
}

// Must run before ConfigureAsEmergency, whose siren it would otherwise stop. A special vehicle
// that is spawned without emergency duty therefore stays silent.
void VehicleSpawner::SetupVehicleComponents(SceneObject& vehicle) {
    VehicleComponentBundle parts(vehicle);
    vehicle.layer = Layer::Vehicles;
    if (const auto papers = parts.Data()) papers->SetSirenActive(false);
    if (const auto siren = parts.SirenController()) siren->StopSiren();
    if (const auto labels = Find<VehicleTimerManager>()) labels->SetupVehicleTimer(parts.Controller());
    const auto glow = parts.EnsureGlow();
    if (const auto glowSetup = Find<GlowSetup>()) glowSetup->ApplyVehicleGlowConfig(glow);
    vehicle.Add<VehicleLifetimeHook>()->spawner = this;
}

void VehicleSpawner::RegisterVehicle(SceneObject& vehicle) {
    // The total stays at its maximum instead of overflowing.
    totalVehiclesSpawned = SaturatingAdd(totalVehiclesSpawned, 1);
    ++currentVehiclesOnScreen;
    _activeVehicles.emplace_back(&vehicle);
    Run(MonitorVehicle(vehicle.Get<VehicleController>()));
}

// Tells of the checkpoint once, then removes the vehicle below the destruction height. It ends by
// itself if the vehicle is destroyed elsewhere, or at once if there was no controller.
Routine VehicleSpawner::MonitorVehicle(Ref<VehicleController> vehicle) {
    bool hasReachedCheckpoint = false;
    while (vehicle) {
        if (!hasReachedCheckpoint && IsVehicleAtCheckpoint(*vehicle)) {
            hasReachedCheckpoint = true;
            NotifyCheckpointReached(vehicle);
        }
        // Tests the vehicle again, since the notice above may have destroyed it. The height is
        // read at each tick, so a new value also applies to vehicles already on the road.
        if (vehicle && vehicle->Position().y < vehicleDestructionY) co_return vehicle->Object().Destroy();
        co_await Seconds(MonitorTickSeconds);
    }
}

bool VehicleSpawner::IsVehicleAtCheckpoint(const VehicleController& vehicle) const {
    return vehicle.isInCheckpoint || vehicle.isNearCheckpoint ||
           (laneManager && laneManager->IsVehicleAtCheckpoint(vehicle));
}

// Emergency vehicles are only logged, so they never enter the checkpoint manager's handling from
// here.
void VehicleSpawner::NotifyCheckpointReached(Ref<VehicleController> vehicle) const {
    if (vehicle->IsSpecialVehicle())
        return LogVerbose("{} (EMERGENCIA) alcanzó checkpoint - NO notificando a CheckpointManager", vehicle->Name());
    LogVerbose("{} reached checkpoint", vehicle->Name());
    if (const auto queue = Find<CheckpointManager>()) queue->VehicleReachedCheckpoint(vehicle);
}

void VehicleSpawner::CalculateDestructionPosition() {
    const auto camera = Camera::Main();
    // Set first, so that it stands when there is no camera.
    vehicleDestructionY = FallbackDestructionY;
    if (!camera) return;
    const float bottom = camera->VisibleArea().min.y;
    const float tallest = GetMaxVehicleHeight();
    // With the bottom at -5 and a tallest vehicle of 2, the line is -5 - 2 - 0.5 = -7.5. Taking
    // off the full height keeps even a vehicle positioned by its lower edge out of sight before it
    // goes.
    vehicleDestructionY = bottom - tallest - VehicleDestructionMargin;
    LogVerbose("Destruction Y: {} (Bottom: {}, Max height: {})", vehicleDestructionY, bottom, tallest);
}

float VehicleSpawner::GetMaxVehicleHeight() const {
    // The least height assumed, which also serves when there is no catalogue or no template has a
    // box.
    float tallest = 1;
    for (const Template& prefab : Prefabs()) {
        if (const auto box = prefab ? prefab.Get<BoxCollider>() : nullptr)
            tallest = std::max(tallest, box->Bounds().Height());
    }
    return tallest;
}

} // namespace Quillmere
