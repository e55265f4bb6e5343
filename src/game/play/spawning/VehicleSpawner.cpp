/*
 * Runs one spawn loop per lane and manages the delays that pace them. OnStart subscribes to
 * configuration updates and launches StartUp, which waits for the configuration, prepares delays
 * and boosts, and only then lets StartLaneSpawners run the loops. Each LaneSpawnRoutine waits a
 * random delay from its lane's range, checks match state and room, and leaves the choice of
 * vehicle to AttemptSpawn. Delays can arrive before the lanes exist; they are then held in
 * _pendingDelays until ApplyAwaitedDelays can use them.
 */
#include "game/play/spawning/VehicleSpawner.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/device/Screen.h"
#include "engine/scene/DebugShapes.h"
#include "game/foundation/config/ConfigAccess.h"
#include "game/foundation/config/ConfigKeys.h"
#include "game/foundation/config/ConfigUtils.h"
#include "game/foundation/config/GameConfigManager.h"
#include "game/foundation/modes/GameModeManager.h"
#include "game/foundation/services/RandomService.h"
#include "game/play/MatchControl.h"
#include "game/play/MatchState.h"
#include "game/play/traffic/CongestionManager.h"
#include "game/play/traffic/lights/TrafficLightManager.h"
#include "game/play/vehicles/VehiclePrefabCatalog.h"

namespace Quillmere {

namespace {

using Config::Keys::kLanes;

constexpr int kSpawnEntropy = 1973161;
constexpr float kShortestRetrySeconds = 0.02f;
constexpr float kShortestDelaySeconds = 0.01f;
constexpr float kBoostedShare = 1.0f / 3;

// Looks for the lane's name first, then for its index as text. Numbers are rounded and text is
// parsed, so 1500 gives 1.5 s and -200 gives 0; nothing comes back when neither form is readable.
std::optional<float> ReadDelaySeconds(const Json& delaysMs, int lane) {
    const Json* named = delaysMs.Find(kLanes[lane]);
    const Json& value = named ? *named : delaysMs[std::to_string(lane)];
    const auto number = value.AsDouble();
    const std::optional<int> ms = number ? RoundToInt(*number) : ParseInt(value.AsText().value_or(""));
    return ms ? std::optional(static_cast<float>(std::max(0, *ms)) / 1000) : std::nullopt;
}

} // namespace

void VehicleSpawner::SetPerLaneSpawnDelaysMs(const Json& minimum, const Json& maximum) {
    FindReferences();
    if (!LaneAt(0)) {
        // Kept for ApplyAwaitedDelays, which passes them back here once lane 0 exists. A second
        // early call replaces the first.
        _pendingDelays = {minimum, maximum};
        _perLaneEnabled = false;
        return LogVerbose("Per-lane recibido antes de LaneManager; se aplicará al inicializar carriles.");
    }
    // The ranges are all read before the first is stored, so one unreadable lane leaves ranges and
    // loops as they were.
    std::vector<Vec2> ranges;
    for (int lane = 0; lane < Count(kLanes) && LaneAt(lane); ++lane) {
        const auto a = ReadDelaySeconds(minimum, lane);
        const auto b = ReadDelaySeconds(maximum, lane);
        if (!a || !b) {
            return Log::Error(
                "Per-lane spawn: faltan claves requeridas en Remote Config (left/center/right). No se aplicará la "
                "configuración.");
        }
        ranges.push_back({std::min(*a, *b), std::max(*a, *b)});
    }

    for (int lane = 0; lane < Count(ranges); ++lane) {
        _lanes[lane].delayRange = ranges[lane];
        Log::Info("[VehicleSpawner] Per-lane {}({}): configurado correctamente", kLanes[lane], lane);
    }
    _perLaneEnabled = true;
    LogVerbose("Per-lane spawn activado: L={} C={} R={}", !ranges.empty(), ranges.size() > 1, ranges.size() > 2);
    // StartLaneSpawners skips running loops, so they are stopped first; otherwise a loop would
    // finish a delay drawn from the old range.
    StopLaneSpawners();
    StartLaneSpawners();
}

void VehicleSpawner::ResetSpawnerStatistics() {
    totalVehiclesSpawned = currentVehiclesOnScreen = 0;
    if (!isSpawning) StartSpawning();
    LogVerbose("Spawner statistics reset");
}

void VehicleSpawner::BoostFirstSpawnDelaysForAllLanes() {
    for (LaneTraffic& lane : _lanes) lane.firstSpawnBoostPending = true;
    LogVerbose("Primer spawn por carril marcado para boost (1/3 del retardo asignado)");
}

void VehicleSpawner::StopSpawning() {
    isSpawning = false;
    StopLaneSpawners();
}

void VehicleSpawner::StartSpawning() {
    isSpawning = true;
    StartLaneSpawners();
}

void VehicleSpawner::SetSpawnDelayRange(float minimum, float maximum) const {
    LogVerbose("Rango {} a {} ignorado: solo se usan retardos por carril", minimum, maximum);
}

bool VehicleSpawner::TrySpawnVehicle() {
    const LaneData* lane = CanSpawnVehicle() ? laneManager->GetAvailableLane() : nullptr;
    if (!lane || !SpawnVehicleInLane(GetRandomVehiclePrefab(), *lane)) return false;
    _lastSpawnedLaneIndex = lane->laneIndex;
    return true;
}

const VehicleSpawner::LaneData* VehicleSpawner::GetRandomSafeLaneExcluding(int laneIndex) {
    std::vector<const LaneData*> others;
    for (int index = 0; const LaneData* lane = LaneAt(index); ++index) {
        if (index != laneIndex && HasRoom(*lane)) others.push_back(lane);
    }
    return others.empty() ? nullptr : _spawnRandom.Pick(others);
}

void VehicleSpawner::Describe(Schema& schema) {
    schema.Field("blockedRetryDelay", blockedRetryDelay).Field("verboseLogs", verboseLogs);
    schema.Field("laneManager", laneManager).Field("prefabCatalog", prefabCatalog);
}

void VehicleSpawner::OnCreate() {
    _spawnRandom = RandomService::CreateIndependent(kSpawnEntropy);
}

void VehicleSpawner::OnStart() {
    FindReferences();
    ConfigAccess::SubscribeUpdated(*this, [this](const Json& values, auto&&...) {
        ApplySpecialsConfig(values);
        // Lets ApplyAwaitedDelays read the new snapshot, which matters only while no per-lane
        // delays are in force.
        _configuredDelaysTried = false;
    });
    Run(StartUp());
}

void VehicleSpawner::OnUpdate() {
    if (std::exchange(_lastScreenSize, Screen().size) != Screen().size) {
        CalculateDestructionPosition();
        LogVerbose("Screen resolution changed. New destruction Y: {}", vehicleDestructionY);
    }
    ApplyAwaitedDelays();
}

void VehicleSpawner::OnDrawDebug(DebugShapes& shapes) {
    for (int index = 0; const LaneData* lane = LaneAt(index); ++index)
        shapes.Circle(lane->spawnPoint->Position(), 0.3f, Colors::kCyan);
}

void VehicleSpawner::FindReferences() {
    if (!laneManager) laneManager = Find<LaneManager>();
    if (!prefabCatalog) prefabCatalog = Find<VehiclePrefabCatalog>();
    // Never shrinks the list, so lanes already known keep their entries.
    if (laneManager) _lanes.resize(std::max(_lanes.size(), laneManager->lanes.size()));
}

Routine VehicleSpawner::StartUp() {
    co_await NextFrame();
    if (const auto config = Config::GameConfigManager::Instance()) {
        // There is no time limit here: until the load is done, StartUp goes no further and no lane
        // loop starts.
        co_await Until([load = config->EnsureTask()] { return load.IsDone(); });
    }
    FindReferences();
    ApplySpecialsConfig(ConfigAccess::GetValuesSnapshot());
    // Ending here leaves _startedUp false, so StartLaneSpawners keeps returning without starting a
    // loop.
    if (Prefabs().empty()) co_return Log::Error("VehicleSpawner: No vehicle prefabs assigned (catalog empty)!");

    CalculateDestructionPosition();
    ApplyModeTuningIfAny();
    ApplyAwaitedDelays();
    LogVerbose("Inicializadas {} colas de semáforo", _lanes.size());
    // The order matters: the marks must be set before a loop draws its first delay, and _startedUp
    // must be true or StartLaneSpawners returns at once.
    BoostFirstSpawnDelaysForAllLanes();
    _startedUp = true;
    StartLaneSpawners();
}

void VehicleSpawner::ApplyModeTuningIfAny() {
    const auto modes = Game::GameModeManager::Instance();
    if (const auto match = MatchControl::Instance(); match && modes && modes->IsZen())
        match->SetExtraVehicleSpawnChance(0);
}

void VehicleSpawner::ApplyAwaitedDelays() {
    using namespace Config;
    if (_perLaneEnabled || !LaneAt(0)) return;
    // Delays handed over directly go before those in the configuration. They are taken out first,
    // so refused ones are not tried again.
    if (const auto pending = std::exchange(_pendingDelays, std::nullopt))
        return SetPerLaneSpawnDelaysMs(pending->first, pending->second);
    // One try per configuration update; otherwise an incomplete configuration would log its error
    // every frame.
    if (std::exchange(_configuredDelaysTried, true)) return;

    const Json values = ConfigAccess::GetValuesSnapshot();
    const Json minimum = ConfigUtils::GetStructure(values, Keys::kLaneDelayMinMs);
    const Json maximum = ConfigUtils::GetStructure(values, Keys::kLaneDelayMaxMs);
    if (minimum.IsObject() && maximum.IsObject()) SetPerLaneSpawnDelaysMs(minimum, maximum);
}

void VehicleSpawner::StartLaneSpawners() {
    if (!_startedUp || !isSpawning) return;
    ApplySpecialsConfig(ConfigAccess::GetValuesSnapshot());
    for (int lane = 0; lane < Count(_lanes); ++lane) {
        // A lane whose loop is running is skipped, so repeated calls do not give it two.
        if (!_lanes[lane].loop.IsRunning()) _lanes[lane].loop = Run(LaneSpawnRoutine(lane));
    }
}

void VehicleSpawner::StopLaneSpawners() {
    for (LaneTraffic& lane : _lanes) lane.loop.Stop();
}

Routine VehicleSpawner::LaneSpawnRoutine(int laneIndex) {
    LaneTraffic& traffic = _lanes[laneIndex];
    while (isSpawning) {
        if (!_perLaneEnabled) {
            LogVerbose("Per-lane no configurado aún; esperando configuración...");
        } else if (traffic.delayRange == Vec2{}) {
            LogVerbose("Sin rango configurado para carril {}; esperando siguiente frame.", laneIndex);
        }
        // A range of 0 to 0 counts as unset, and its lane waits here until it gets another.
        co_await Until([&] { return _perLaneEnabled && traffic.delayRange != Vec2{}; });
        co_await Seconds(NextDelay(traffic));
        // The state may have changed during the wait. A paused match costs the lane this turn, and
        // a new delay is drawn.
        if (!isSpawning || MatchState::IsPaused() || MatchState::IsOver()) continue;

        // A jam is reported only when no lane at all can take a vehicle; if just this one is full,
        // the loop moves on to its next delay.
        if (!AnyLaneSpawnable()) {
            if (const auto jams = CongestionManager::Instance()) jams->NotifySpawnBlocked();
            co_await Seconds(std::max(blockedRetryDelay, kShortestRetrySeconds));
        } else if (const LaneData* lane = LaneAt(laneIndex); lane && HasRoom(*lane)) {
            AttemptSpawn(*lane);
        }
    }
}

float VehicleSpawner::NextDelay(LaneTraffic& traffic) {
    const float delay = RandomService::NextFloat(_spawnRandom, traffic.delayRange.x, traffic.delayRange.y);
    // The exchange uses the mark up, so a single delay is shortened: a draw of 4.5 s becomes 1.5
    // s.
    if (std::exchange(traffic.firstSpawnBoostPending, false))
        return std::max(kShortestDelaySeconds, delay * kBoostedShare);
    return Approximately(delay, 0) ? kShortestDelaySeconds : delay;
}

void VehicleSpawner::AttemptSpawn(const LaneData& lane) {
    using enum TrafficLightManager::TLState;
    const auto light = TrafficLightManager::StateOf(lane.laneIndex);
    // An empty prefab ends the attempt, so amber lets nothing in, not even an emergency.
    const Template prefab = light == Amber ? Template() : GetRandomVehiclePrefab();
    if (!prefab) return;

    if (TrySpawnEmergency(lane)) {
        NoteSpawn(lane);
    } else if (light == Red && DecideRedLightInfractorForPrefab(prefab) && PassesLightOnRed(prefab, lane)) {
        RunRedLight(prefab, lane);
    } else if (TryQueueVehicleSpawn(prefab, lane)) {
        // On red the vehicle only joins the queue, which is not reported as a successful spawn.
        light == Red ? LogVerbose("Vehículo {} encolado para carril {}", prefab.Name(), lane.laneIndex + 1)
                     : NoteSpawn(lane);
    }
}

void VehicleSpawner::NoteSpawn(const LaneData& lane) {
    _lastSpawnedLaneIndex = lane.laneIndex;
    if (const auto jams = CongestionManager::Instance()) jams->NotifySpawnSucceeded();
}

const VehicleSpawner::LaneData* VehicleSpawner::LaneAt(int laneIndex) const {
    // Loops over the lanes end at the first null, so lanes are expected at consecutive indices
    // from 0.
    return laneManager ? laneManager->GetLaneByIndex(laneIndex) : nullptr;
}

bool VehicleSpawner::HasRoom(const LaneData& lane) const {
    // The lane's own test does not see a vehicle that has just been made and has yet to move.
    const auto isOnSpawnPoint = [&](const Ref<SceneObject>& vehicle) {
        // Exact equality is enough, since a vehicle that has moved at all is left to the lane's
        // own test.
        return vehicle->Position() == lane.spawnPoint->Position();
    };
    return LaneManager::IsLaneSafeForSpawn(lane) && std::ranges::none_of(_activeVehicles, isOnSpawnPoint);
}

bool VehicleSpawner::AnyLaneSpawnable() const {
    // Uses the lanes' own test and not HasRoom, so a new vehicle still on its spawn point does not
    // count as a jam.
    return laneManager && std::ranges::any_of(laneManager->lanes, LaneManager::IsLaneSafeForSpawn);
}

bool VehicleSpawner::CanSpawnVehicle() const {
    return !MatchState::IsPaused() && !MatchState::IsOver() && AnyLaneSpawnable();
}

} // namespace Quillmere
