/*
 * Applies configuration values to a match: lane delays, jam settings, extra vehicles, the clock's
 * start and the game speed all go through ApplyConfig. OnConfigUpdated calls it with newly arrived
 * values, then hands the same values to the mode manager and to the spawner's specials.
 * ReapplyConfig calls it with a snapshot, after giving the load a limited time to finish. For the
 * manager's own fields the current value is the fallback, so a partial configuration leaves the
 * rest as they were.
 */
#include "engine/Engine.h"
#include "engine/scene/Scheduler.h"
#include "game/foundation/config/ConfigKeys.h"
#include "game/foundation/config/ConfigUtils.h"
#include "game/foundation/config/GameConfigManager.h"
#include "game/foundation/modes/GameModeManager.h"
#include "game/play/hud/GameHUDManager.h"
#include "game/play/match/GameManager.h"
#include "game/play/spawning/VehicleSpawner.h"
#include "game/play/traffic/CongestionManager.h"

namespace Quillmere {

using namespace Config::ConfigUtils;
namespace Keys = Config::Keys;

namespace {

constexpr float kConfigWaitSeconds = 2;
constexpr int kDefaultJamCounterSeconds = 10;
constexpr int kDefaultJamCooldownSeconds = 2;
constexpr int kDefaultJamPenalty = 1;

int LimitedHour(int hour) {
    return Clamp(hour, 0, TimeOfDay::kHoursPerDay - 1);
}

int LimitedMinute(int minute) {
    return Clamp(minute, 0, TimeOfDay::kMinutesPerHour - 1);
}

// Both limits must be JSON objects; with one missing, the spawner keeps the delays it has.
void ApplyLaneDelays(const Json& values) {
    const auto spawner = Find<VehicleSpawner>();
    const Json shortest = GetStructure(values, Keys::kLaneDelayMinMs);
    const Json longest = GetStructure(values, Keys::kLaneDelayMaxMs);
    if (spawner && shortest.IsObject() && longest.IsObject()) spawner->SetPerLaneSpawnDelaysMs(shortest, longest);
}

// Missing keys fall back to the constants above and not to the settings in force, so a
// configuration without them puts the counter back to 10 s, the cooldown to 2 s and the penalty to
// 1.
void ApplyJamSettings(const Json& values) {
    CongestionManager::Ensure()->ApplyConfig(
        GetInt(values, Keys::kCongestionEnabled, 1) != 0,
        GetInt(values, Keys::kCongestionCounterSeconds, kDefaultJamCounterSeconds),
        GetInt(values, Keys::kCongestionCooldownSeconds, kDefaultJamCooldownSeconds),
        GetInt(values, Keys::kCongestionPenalty, kDefaultJamPenalty));
}

} // namespace

// Clamped on reading too, so a field set by other means than ApplyClockStart still gives an hour
// within the day.
int GameManager::GetGameStartHour() const {
    return LimitedHour(gameStartHour);
}

int GameManager::GetGameStartMinute() const {
    return LimitedMinute(gameStartMinute);
}

int GameManager::GetGameStartTimeMinutes() const {
    return TimeOfDay::At(GetGameStartHour(), GetGameStartMinute());
}

void GameManager::OnConfigUpdated(const Json& values, const std::string& version, const std::string& source) {
    ApplyConfig(values);
    Log::Info("CFG updated ({}) v{}: applied to GameManager & VehicleSpawner", source, version);
    if (const auto modes = Game::GameModeManager::Instance()) modes->ApplyRemoteConfig(values);
    if (const auto spawner = Find<VehicleSpawner>()) spawner->ApplySpecialsConfig(values);
}

void GameManager::ApplyConfig(const Json& values) {
    ApplyLaneDelays(values);
    ApplyJamSettings(values);
    ApplyExtraVehicles(values);
    ApplyClockStart(values);
    SetGameSpeed(std::max(0.0f, GetFloat(values, Keys::kGameSpeed, gameSpeed)));
}

void GameManager::ApplyExtraVehicles(const Json& values) {
    extraVehicleSpawnChance = Clamp01(GetFloat(values, Keys::kExtraVehicleChance, extraVehicleSpawnChance));
    extraVehicleDelayMin = std::max(0.0f, GetFloat(values, Keys::kExtraVehicleDelayMin, extraVehicleDelayMin));
    extraVehicleDelayMax = std::max(0.0f, GetFloat(values, Keys::kExtraVehicleDelayMax, extraVehicleDelayMax));
    // One limit can arrive alone: with 2 to 5 in force, a new minimum of 9 gives 9 and 5, which
    // are swapped to 5 and 9.
    if (extraVehicleDelayMin > extraVehicleDelayMax) std::swap(extraVehicleDelayMin, extraVehicleDelayMax);
}

void GameManager::ApplyClockStart(const Json& values) {
    gameStartHour = LimitedHour(GetInt(values, Keys::kStartHour, gameStartHour));
    gameStartMinute = LimitedMinute(GetInt(values, Keys::kStartMinute, gameStartMinute));
}

Task<> GameManager::ReapplyConfig() {
    const auto config = Config::GameConfigManager::Instance();
    if (!config) co_return;

    // Taken before the wait, because OnConfigUpdated may change the start meanwhile. The
    // comparison at the end then still sees the change, and an unchanged start leaves the running
    // clock alone.
    const int assumedStart = GetGameStartTimeMinutes();
    const Task<> load = config->EnsureTask();
    // A timeout is only logged; the match goes on with what the snapshot holds by then.
    if (!load.IsDone() && !co_await EndsWithin(load, kConfigWaitSeconds)) {
        Log::Warning("CFG ensure timeout en escena; aplicando snapshot actual");
    }
    // Checked again because the config manager may have gone during the wait.
    if (!config) co_return;
    ApplyConfig(config->GetValuesSnapshot());

    // A match that began just before the remote values arrived still starts at their hour.
    const auto hud = Find<GameHUDManager>();
    if (hud && GetGameStartTimeMinutes() != assumedStart) hud->ResetGameClockToStart();
}

} // namespace Quillmere
