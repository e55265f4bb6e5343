// The road fills until it jams; after that nobody waits for more than a second, so the match is soon lost.

#include <algorithm>

#include "engine/Engine.h"
#include "game/play/traffic/CongestionManager.h"
#include "game/play/vehicles/VehicleController.h"
#include "game/tutorial/SpawnerAPI.h"
#include "game/tutorial/TutorialManager.h"

namespace Quillmere::Tutorial {

namespace {

constexpr Card kIntro{
    "congestion_intro", "Fase final: Congestión",
    "Esta es la fase final. Vas a enfrentar un ritmo acelerado de vehículos que puede causar atascos en los "
    "carriles."};
constexpr Card kCountdown{
    "congestion", "Cuenta atrás por atasco",
    "Si no hay carriles disponibles para spawnear, se inicia una cuenta atrás. Si el atasco no se resuelve antes "
    "de llegar a 0, perderás reputación."};
constexpr Card kLoss{
    "congestion_loss", "Has perdido reputación por atasco",
    "Has perdido 1 punto de reputación por atasco. A partir de ahora los vehículos tendrán timers de 1 segundo."};

constexpr float kShortestSpawnDelaySeconds = 0.5f;
constexpr float kLongestSpawnDelaySeconds = 1;
constexpr float kShortWaitSeconds = 1;
/// How long a jam countdown must have run on the screen before the card speaks of it.
constexpr float kSettledJamSeconds = 3;
/// How long the player then watches it run out: long enough to read the card, and short enough that the loss follows
/// within seconds.
constexpr float kShortestJamWatchSeconds = 4;
constexpr float kLongestJamWatchSeconds = 6;

bool IsJamCountdownShown() {
    const auto jams = CongestionManager::Instance();
    return jams && jams->IsCountdownShown();
}

} // namespace

Routine TutorialManager::StartCongestionPhase() {
    co_await ShowPopup(kIntro);
    SpawnerAPI::ReaffirmSpecialsOff();
    SpawnerAPI::SetPerLaneDelaysSeconds(kShortestSpawnDelaySeconds, kLongestSpawnDelaySeconds);
    SpawnerAPI::StartSpawning();
    _run.step = STEP_CONGESTION;
    Run(MonitorCongestionVehicles());

    // Not at a countdown's start: at rush hour a spawn point is often taken for a moment only, and the countdown that
    // this starts is soon called off. The card waits for one that has stayed on the screen for a while, and the road
    // keeps filling under it, so that the countdown it speaks of runs out.
    float shownSince = -1;
    co_await Until([&] {
        if (_run.jamPenalised) return true;
        if (!IsJamCountdownShown())
            shownSince = -1;
        else if (shownSince < 0)
            shownSince = Clock().Now();
        return shownSince >= 0 && Clock().Now() - shownSince >= kSettledJamSeconds;
    });
    co_await ShowPopup(kCountdown);

    co_await Until([this] { return _run.jamPenalised; });
    SpawnerAPI::StopSpawning();
    co_await ShowPopup(kLoss);
    StartShortTimers();
    SpawnerAPI::StartSpawning();
}

/// Takes every vehicle's countdown away before it reaches the line, so that the lanes fill.
Routine TutorialManager::MonitorCongestionVehicles() {
    Log::Info("[Tutorial] Vigilancia de atasco iniciada");
    while (!_run.shortTimersActive) {
        ForEach<VehicleController>([this](VehicleController& vehicle) { _run.timersDisabled.Add(&vehicle); });
        co_await NextFrame();
    }
    Log::Info("[Tutorial] Vigilancia de atasco terminada");
}

void TutorialManager::StartShortTimers() {
    _run.shortTimersActive = true;
    _run.timersDisabled = {};
    ForEach<VehicleController>([this](VehicleController& vehicle) { ShortenWait(vehicle); });
}

void TutorialManager::ShortenWait(VehicleController& vehicle) const {
    if (_run.shortTimersActive && vehicle.isInCheckpoint) vehicle.ForceRestartCheckpointTimer(kShortWaitSeconds);
}

int TutorialManager::JamCountdownSeconds(int configured) const {
    if (!_run.running) return configured;
    const float beforeTheWatch = CongestionManager::kBannerDelaySeconds + kSettledJamSeconds;
    return std::clamp(configured, CeilToInt(beforeTheWatch + kShortestJamWatchSeconds),
                      CeilToInt(beforeTheWatch + kLongestJamWatchSeconds));
}

void TutorialManager::NotifyLaneOvercrowding(int /*lane*/, int /*vehicleCount*/) {
    if (_run.step == STEP_CONGESTION) _run.jamPenalised = true;
}

} // namespace Quillmere::Tutorial
