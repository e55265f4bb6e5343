// A vehicle's stop at the line, its wait, and its release or timeout.

#include <algorithm>

#include "engine/Engine.h"
#include "game/foundation/analytics/Analytics.h"
#include "game/foundation/modes/GameModeManager.h"
#include "game/play/TutorialHooks.h"
#include "game/play/vehicles/CheckpointHooks.h"
#include "game/play/vehicles/ReputationHooks.h"
#include "game/play/vehicles/RoadHooks.h"
#include "game/play/vehicles/SheetHooks.h"
#include "game/play/vehicles/SirenHooks.h"
#include "game/play/vehicles/TimeoutPopup.h"
#include "game/play/vehicles/VehicleController.h"
#include "game/play/vehicles/papers/Denunciable.h"

namespace Quillmere {

namespace {

using Game::GameModeManager;

/// A vehicle whose centre is farther than this from its checkpoint point is refused its stop.
constexpr float kFarthestCentre = 2;
constexpr float kRestingSpeed = 0.1f;

Json ModeName() {
    const auto modes = GameModeManager::Instance();
    return modes ? Json(NameOf(modes->CurrentMode())) : Json();
}

} // namespace

// A refusal changes nothing, so it can be asked again at each frame. `EnterCheckpoint` must come
// before the event, since it draws the wait that the event reports.
void VehicleController::StopAtCheckpoint() {
    if (!MayStopAtCheckpoint()) return;
    EnterCheckpoint();
    TrackCheckpointEvent("checkpoint_timer_start", {{"lane", currentLane}, {"wait_duration", checkpointWaitDuration}});
    Log::Info("🛑 VehicleController: {} se detuvo en checkpoint - Distancia: {}", Name(), distanceToCheckpoint);
    Guarded([this] { TutorialHooks::Current().OnVehicleEnteredCheckpoint(this); });
    if (const auto siren = Get<SirenHooks>()) siren->OnEnteredCheckpoint();
}

// Goes round `MayStopAtCheckpoint`, which would refuse: `DetectCheckpoint` has just set the
// distance to `kFarAway`. The queue is told here that the vehicle has arrived.
void VehicleController::ForceEnterCheckpointAfterPass() {
    if (IsInAccidentState()) return;
    EnterCheckpoint();
    if (const auto queue = Find<CheckpointHooks>()) queue->VehicleReachedCheckpoint(this);
    TrackCheckpointEvent("checkpoint_forced_entry_after_pass",
                         {{"lane", currentLane}, {"wait_duration", checkpointWaitDuration}});
    Guarded([this] { TutorialHooks::Current().OnVehicleEnteredCheckpoint(this); });
    Log::Info("🛑⚡ VehicleController: {} pasó de largo pero fue forzado a entrar al checkpoint (sin reposicionar)",
              Name());
}

void VehicleController::ResumeFromCheckpoint() {
    CancelCheckpointTimer();
    Analytics::Track("checkpoint_timer_stop", {{"reason", "decision"},
                                               {"elapsed", ElapsedWait()},
                                               {"planned_duration", checkpointWaitDuration},
                                               {"mode", ModeName()}});
    // A vehicle that crashed while it waited keeps its state; `LeaveCheckpoint` would set it
    // driving again.
    if (IsCrashedOrTowed()) return;
    LeaveCheckpoint();
    _resumeBoostEndTime = Clock().Now() + resumeBoostDuration;
}

// The old wait is cancelled first, so that no two can run out for one vehicle. Where timers are
// off, none is started and the vehicle stays until something else releases it.
void VehicleController::StartCheckpointTimer() {
    CancelCheckpointTimer();
    if (GameModeManager::AreTimersOff() || TutorialHooks::Current().ShouldDisableTimerFor(this)) return;
    _checkpointTimer = Run(WaitAtCheckpoint());
}

void VehicleController::ForceRestartCheckpointTimer(float seconds) {
    if (!isInCheckpoint)
        return Log::Warning("ForceRestartCheckpointTimer llamado pero el vehículo no está en checkpoint: {}", Name());
    // Both values must be set before the timer starts: the routine reads the duration, and
    // `RemainingWait` counts from the new beginning.
    checkpointWaitDuration = std::max(0.0f, seconds);
    checkpointWaitTime = Clock().Now();
    StartCheckpointTimer();
    Log::Info("[VC] Espera de {} reiniciada a {} s", Name(), checkpointWaitDuration);
}

// A wait of 3 that began at 10 has 1 second left at 12, and 0 from 13 on.
float VehicleController::RemainingWait() const {
    return std::max(0.0f, checkpointWaitDuration - ElapsedWait());
}

float VehicleController::ElapsedWait() const {
    return std::max(0.0f, Clock().Now() - checkpointWaitTime);
}

// Checks without changing the vehicle. The limit of 1.5 stop distances lies beyond the activation
// distance at the default multiplier of 1.3, so a stop asked for by `UpdateState` is not refused
// for its distance.
bool VehicleController::MayStopAtCheckpoint() const {
    if (IsSpecialVehicle()) {
        Log::Error("[VC] {} está en emergencia y no debe parar en el checkpoint", Name());
        return false;
    }
    if (IsInAccidentState() || bypassCheckpoint || hasCompletedCheckpoint || isInCheckpoint) return false;
    // The queue asks as soon as a vehicle begins to brake, so being too far away is an everyday refusal.
    if (distanceToCheckpoint > 1.5f * StopDistance()) {
        Log::Info("Vehículo {} intentó parar en checkpoint pero está muy lejos (distancia: {})", Name(),
                  distanceToCheckpoint);
        return false;
    }
    const auto road = Find<RoadHooks>();
    const std::optional<Vec2> line = road ? road->CheckpointPositionFor(*this) : std::nullopt;
    // Measured from the vehicle's centre, not its front, so sideways offset counts as well.
    // Without a lane there is nothing to compare, and the stop is allowed.
    const float offCentre = line ? Distance(Position(), *line) : 0;
    Log::WarningIf(offCentre > kFarthestCentre,
                   "Vehículo {} intentó parar en checkpoint pero está fuera de posición (distancia al centro: {})",
                   Name(), offCentre);
    return offCentre <= kFarthestCentre;
}

// Draws a fresh wait at each entry and starts the timer last, once the duration and the beginning
// are in place.
void VehicleController::EnterCheckpoint() {
    currentState = VehicleState::InCheckpoint;
    isStopped = isInCheckpoint = true;
    checkpointWaitDuration = Rng().Range(minCheckpointWait, maxCheckpointWait);
    checkpointWaitTime = Clock().Now();
    StartCheckpointTimer();
}

void VehicleController::LeaveCheckpoint() {
    currentState = VehicleState::Moving;
    isStopped = isInCheckpoint = false;
    // Without this the vehicle, still beside the line, would be stopped again at the next sensing.
    hasCompletedCheckpoint = true;
}

void VehicleController::HandleCheckpointState() {
    bypassCheckpoint ? ResumeFromCheckpoint() : MaintainCheckpointStop();
}

// Brakes at half the usual rate: from a speed of 1, with a `maxDeceleration` of 8, it rests after
// about a quarter of a second. The last 0.1 is dropped at once.
void VehicleController::MaintainCheckpointStop() {
    if (currentSpeed <= kRestingSpeed) currentSpeed = 0;
    ChangeSpeed(0, maxDeceleration / 2);
}

Routine VehicleController::WaitAtCheckpoint() {
    co_await Seconds(checkpointWaitDuration);
    // Both are checked again after the wait, because `UpdateState` can clear `isInCheckpoint`
    // without cancelling the timer, and timers may have been switched off meanwhile.
    if (isInCheckpoint && !GameModeManager::AreTimersOff()) TimeOut();
}

// Reports the timeout to everyone concerned while the vehicle still counts as held, and lets it go
// last. A wreck or a towed vehicle is reported too, but keeps its state.
void VehicleController::TimeOut() {
    if (const auto reputation = ReputationHooks::Instance()) reputation->ReportVehicleTimeout(this);
    Guarded([this] { TutorialHooks::Current().NotifyVehicleTimeout(this); });
    if (!IsAlive()) return; // the tutorial may have cleared the road

    TrackCheckpointEvent(
        "checkpoint_timer_timeout",
        {{"elapsed", ElapsedWait()}, {"planned_duration", checkpointWaitDuration}, {"lane", currentLane}});
    if (const auto siren = Get<SirenHooks>()) siren->OnSpecialTimerExpired();
    if (const auto sheet = Find<SheetHooks>()) sheet->OnVehicleTimedOut(this);
    if (const auto queue = Find<CheckpointHooks>()) queue->StopDecisionTimer(this);
    ShowCheckpointTimeoutPopup();
    if (!IsCrashedOrTowed()) LeaveCheckpoint();
}

void VehicleController::ShowCheckpointTimeoutPopup() {
    Guarded(TimeoutPopup::Open);
}

// Takes the payload by value, since it appends the shared fields before passing it on.
void VehicleController::TrackCheckpointEvent(std::string_view name, Json::Members payload) const {
    payload.emplace_back("has_denuncia", Denunciable::IsReportable(Object()));
    payload.emplace_back("tipo_denuncia", Denunciable::KindNameOf(Object()));
    payload.emplace_back("mode", ModeName());
    Analytics::Track(name, std::move(payload));
}

} // namespace Quillmere
