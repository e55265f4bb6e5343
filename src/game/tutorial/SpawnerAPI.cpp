/*
 * Passes the tutorial's requests on to the scene's VehicleSpawner, which each function looks up at
 * the moment of the call, so no reference outlives a scene change. Setting and clearing the
 * specials override go by one shared source name, so the clear withdraws what the set put in
 * place. Delays come in as seconds and leave as milliseconds keyed by lane.
 */
#include "game/tutorial/SpawnerAPI.h"

#include <algorithm>

#include "engine/Engine.h"
#include "game/foundation/config/ConfigKeys.h"
#include "game/play/spawning/VehicleSpawner.h"

namespace Quillmere::Tutorial::SpawnerAPI {

namespace {

constexpr std::string_view kOverrideSource = "Tutorial";
constexpr float kMsPerSecond = 1000;

// Rounds to whole milliseconds and puts the same value under each key of kLanes: 0.5 seconds gives
// 500 for every lane. A negative input becomes 0.
Json ForEveryLane(float seconds) {
    Json delaysMs;
    for (const auto lane : Config::Keys::kLanes) delaysMs.Set(lane, std::max(0, RoundToInt(seconds * kMsPerSecond)));
    return delaysMs;
}

} // namespace

bool IsAvailable() {
    return static_cast<bool>(Find<VehicleSpawner>());
}

void StopSpawning() {
    if (const auto spawner = Find<VehicleSpawner>()) spawner->StopSpawning();
}

void StartSpawning() {
    if (const auto spawner = Find<VehicleSpawner>()) spawner->StartSpawning();
}

void ClearLane(Lane lane) {
    if (const auto spawner = Find<VehicleSpawner>()) spawner->ClearLaneVehicles(lane);
}

// Null when there is no spawner, so a caller must be ready for a lesson without its vehicle.
Ref<VehicleController> SpawnTutorialVehicle(Lane lane, bool denunciable) {
    const auto spawner = Find<VehicleSpawner>();
    return spawner ? spawner->SpawnTutorialVehicle(lane, denunciable) : nullptr;
}

Ref<VehicleController> SpawnWithType(Lane lane, TipoDenuncia tipo) {
    const auto spawner = Find<VehicleSpawner>();
    return spawner ? spawner->SpawnTutorialVehicleWithType(lane, tipo) : nullptr;
}

void SetPerLaneDelaysSeconds(float minSeconds, float maxSeconds) {
    if (const auto spawner = Find<VehicleSpawner>())
        spawner->SetPerLaneSpawnDelaysMs(ForEveryLane(minSeconds), ForEveryLane(maxSeconds));
}

void SetSpecialsOverride(bool enabled) {
    if (const auto spawner = Find<VehicleSpawner>()) spawner->SetSpecialsOverride(enabled, kOverrideSource);
}

void ClearSpecialsOverride() {
    if (const auto spawner = Find<VehicleSpawner>()) spawner->ClearSpecialsOverride(kOverrideSource);
}

void ReaffirmSpecialsOff() {
    const auto spawner = Find<VehicleSpawner>();
    if (!spawner) return;
    // Goes through the specials configuration, not the override, and sets the chances to zero as
    // well as the flags.
    spawner->ApplySpecialsConfig(Json::Object({{"specials.tutorial_enabled", false},
                                               {"specials.spawn_chance", 0.0f},
                                               {"emergency.tutorial_enabled", false},
                                               {"emergency.spawn_chance", 0.0f}}));
}

} // namespace Quillmere::Tutorial::SpawnerAPI
