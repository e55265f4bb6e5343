// Spawning under the traffic lights: on red a vehicle either runs the light or waits, off the screen, for green.

#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "game/foundation/analytics/Analytics.h"
#include "game/foundation/analytics/AnalyticsEvents.h"
#include "game/play/spawning/VehicleSpawner.h"
#include "game/play/traffic/lights/TrafficLightManager.h"
#include "game/play/traffic/lights/TrafficLightsUIBinder.h"
#include "game/play/vehicles/VehicleController.h"
#include "game/play/vehicles/papers/Denunciable.h"

namespace Quillmere {

namespace {

constexpr float kLightPollSeconds = 0.1f;
constexpr float kShortestReleaseGapSeconds = 0.3f;
constexpr float kLongestReleaseGapSeconds = 0.7f;
/// What an offender keeps in hand to pass the light on red, for the frames and the physics steps.
constexpr float kRedToSpareSeconds = 0.2f;
/// A vehicle looks ahead from a little beyond its front, and with a probe of some width.
constexpr float kLookAheadAllowance = 1;

bool IsTrafficLightGreen(int laneIndex) {
    return TrafficLightManager::StateOf(laneIndex) == TrafficLightManager::TLState::Green;
}

} // namespace

Routine VehicleSpawner::WaitForGreenAndSpawnInLane(int laneIndex) {
    while (!IsTrafficLightGreen(laneIndex)) co_await Seconds(kLightPollSeconds);
    const LaneData* lane = LaneAt(laneIndex);
    if (lane && HasRoom(*lane) && SpawnVehicleInLane(GetRandomVehiclePrefab(), *lane)) NoteSpawn(*lane);
}

bool VehicleSpawner::TryQueueVehicleSpawn(const Template& prefab, const LaneData& lane) {
    if (IsTrafficLightGreen(lane.laneIndex)) {
        SpawnVehicleInLane(prefab, lane);
        return true;
    }
    LaneTraffic& traffic = _lanes[lane.laneIndex];
    if (Count(traffic.queue) >= MAX_QUEUE_SIZE) return TryQueueInAlternateLane(prefab, lane.laneIndex);

    traffic.queue.push_back(prefab);
    LogVerbose("Vehículo {} agregado a cola del carril {} (tamaño: {})", prefab.Name(), lane.laneIndex + 1,
               traffic.queue.size());
    if (!traffic.release.IsRunning()) traffic.release = Run(ProcessTrafficLightQueue(lane.laneIndex));
    return true;
}

bool VehicleSpawner::TryQueueInAlternateLane(const Template& prefab, int fullLaneIndex) {
    for (int index = 0; const LaneData* lane = LaneAt(index); ++index) {
        if (index == fullLaneIndex || !HasRoom(*lane) || QueuedVehicleCount(index) >= MAX_QUEUE_SIZE) continue;
        return TryQueueVehicleSpawn(prefab, *lane);
    }
    LogVerbose("No se pudo encontrar carril alternativo para vehículo {}", prefab.Name());
    return false;
}

Routine VehicleSpawner::ProcessTrafficLightQueue(int laneIndex) {
    std::deque<Template>& queue = _lanes[laneIndex].queue;
    while (true) {
        co_await Seconds(kLightPollSeconds);
        while (!queue.empty() && IsTrafficLightGreen(laneIndex)) {
            // The vehicle let go before may still be in the way: the next one waits for it, or for the next green.
            const LaneData* lane = LaneAt(laneIndex);
            if (!lane || !HasRoom(*lane)) {
                co_await Seconds(kLightPollSeconds);
                continue;
            }
            const Template prefab = std::move(queue.front());
            queue.pop_front();
            SpawnVehicleInLane(prefab, *lane);
            LogVerbose("Spawneado {} de cola en carril {}", prefab.Name(), laneIndex + 1);
            co_await Seconds(_spawnRandom.Range(kShortestReleaseGapSeconds, kLongestReleaseGapSeconds));
        }
    }
}

bool VehicleSpawner::DecideRedLightInfractorForPrefab(const Template& prefab) {
    const auto offence = prefab.Get<Denunciable>();
    if (!offence || !_spawnRandom.Chance(offence->probabilidadDenunciable)) return false;
    const std::vector<ConfiguracionDenuncia>& entries = offence->denunciasConfigurables;
    if (entries.empty()) return _spawnRandom.Between(0, Count(EnumNames(TipoDenuncia{}))) == 0; // one kind of them all
    const auto choice = WeightedChoice(_spawnRandom, entries, [](const auto& entry) { return entry.Weight(); });
    return (choice ? entries[*choice] : _spawnRandom.Pick(entries)).tipo == TipoDenuncia::SaltarseSemaforo;
}

bool VehicleSpawner::PassesLightOnRed(const Template& prefab, const LaneData& lane) const {
    const auto driver = prefab.Get<VehicleController>();
    const auto box = prefab.Get<BoxCollider>();
    const auto lights = TrafficLightManager::Instance();
    if (!driver || !box || !lights || driver->maxSpeed <= 0) return false;

    const float front = lane.spawnPoint->Position().y - box->Bounds().Height() / 2;
    const auto lamps = Find<TrafficLightsUIBinder>(); // without lamps the light is where the vehicle is made
    const float lightY = (lamps ? lamps->LightY(lane.laneIndex) : std::nullopt).value_or(front);
    const float seconds = std::max(0.0f, front - lightY) / (driver->maxSpeed * kSlowestSpeedFactor);
    // Nobody ahead may be near enough to the light to make it brake before it gets there, even standing still.
    const float braking = driver->BrakingDistanceAt(driver->maxSpeed * kFastestSpeedFactor) + kLookAheadAllowance;
    return seconds + kRedToSpareSeconds < lights->SecondsLeft(lane.laneIndex) &&
           IsLaneClearAbove(lane, lightY - braking);
}

bool VehicleSpawner::IsLaneClearAbove(const LaneData& lane, float y) {
    return !FindIf<VehicleController>([&](const VehicleController& vehicle) {
        const auto box = vehicle.Get<BoxCollider>();
        return vehicle.currentLane == lane.laneIndex && (box ? box->Bounds().max.y : vehicle.Position().y) > y;
    });
}

void VehicleSpawner::RunRedLight(const Template& prefab, const LaneData& lane) {
    ConfigureDenunciable(*SpawnVehicleInLane(prefab, lane), true, TipoDenuncia::SaltarseSemaforo);
    NoteSpawn(lane);
    Analytics::Track(Analytics::AnalyticsEvents::TrafficLights::InfractorSpawned,
                     {{"result", "success"}, {"lane", lane.laneIndex}, {"vehicle", prefab.Name()}});
}

} // namespace Quillmere
