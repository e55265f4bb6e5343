/*
 * Runs a countdown for one vehicle with two routines: one draws and lowers the time each frame,
 * the other polls the vehicle's checkpoint flags. Initialize fills _countdown and starts both, so
 * it has to come first. Whichever routine sees an ending calls its outcome method, and Complete
 * lets just one of them through. EmergencyTimerData then does the scoring, popup and event, while
 * this component writes the logs and tells the siren controller of an expiry or a stop.
 */
#include "game/play/emergencies/VehicleSpecialTimer.h"

#include "engine/Engine.h"
#include "engine/core/GuardedStep.h"
#include "game/foundation/config/ConfigAccess.h"
#include "game/foundation/localization/UiText.h"
#include "game/foundation/ui/feedback/GameFeedbackUI.h"
#include "game/play/emergencies/VehicleSpecialSirenController.h"
#include "game/play/inspection/ReputationManager.h"
#include "game/play/vehicles/VehicleController.h"

namespace Quillmere {

namespace {

// The time keeps running until a flag is noticed, so a delay of 0.1 seconds lowers the success
// reward by 0.4 points before rounding.
constexpr float kWatchIntervalSeconds = 0.1f;

} // namespace

void VehicleSpecialTimer::Initialize(Ref<VehicleController> vehicle, Ref<Text> timerText, float seconds) {
    // Routines from an earlier call would otherwise go on with the new countdown and take its time
    // off twice.
    StopRoutines();
    _countdown = EmergencyTimerData(vehicle, timerText, seconds);
    // Both flags are set before the routines start: with _isActive false the countdown loop would
    // be skipped, and with _hasCompleted true no outcome would get through.
    _isActive = true;
    _hasCompleted = false;
    Log::Info("[VST] Timer inicializado para {}: {}s", Name(), seconds);
    Run(TimerCountdown());
    Run(MonitorCheckpointEntry());
}

Routine VehicleSpecialTimer::TimerCountdown() {
    Log::Info("[VST] Iniciando countdown para {} con {:.1f}s", Name(), _countdown.RemainingTime);
    // Ends when time runs out or when the other routine has applied an outcome. A starting time of
    // zero or less skips the loop and expires at once.
    while (_isActive && _countdown.RemainingTime > 0) {
        if (_countdown.TimerText) _countdown.UpdateDisplay();
        _countdown.RemainingTime -= Clock().Delta();
        co_await NextFrame();
    }
    Log::Info("[VST] Countdown terminado para {}: isActive={}, remainingTime={:.1f}, hasCompleted={}", Name(),
              _isActive, _countdown.RemainingTime, _hasCompleted);
    // Reached after an early ending too; Complete then returns false inside, and no penalty
    // follows.
    OnTimerExpired();
}

Routine VehicleSpecialTimer::MonitorCheckpointEntry() {
    const Ref<VehicleController> vehicle = _countdown.VehicleController;
    // Without a vehicle there is nothing to watch and this routine ends, but TimerCountdown still
    // runs on to expiry.
    while (_isActive && vehicle) {
        // Tested first, so a vehicle with both flags set counts as having passed and earns the
        // higher reward: 35 rather than 25 with 5 seconds left.
        if (vehicle->hasCompletedCheckpoint) {
            Log::Info("[VST] Detectado hasCompletedCheckpoint=true para vehículo {} - activando éxito", Name());
            OnSuccessfulPass();
        } else if (vehicle->isInCheckpoint) {
            Log::Warning("[VST] ¡ADVERTENCIA! Vehículo de emergencia {} entró en checkpoint - esto no debería pasar",
                         Name());
            OnCheckpointReached();
        }
        co_await Seconds(kWatchIntervalSeconds);
    }
}

// Returns true only for the first outcome after Initialize, since the exchange hands back the old
// flag. Clearing _isActive ends both loops at their next test. The countdown also takes this
// object's current name, which the outcome's event then carries.
bool VehicleSpecialTimer::Complete() {
    _isActive = false;
    _countdown.vehicleName = Name();
    return !std::exchange(_hasCompleted, true);
}

void VehicleSpecialTimer::OnSuccessfulPass() {
    if (!Complete()) {
        Log::Info("[VST] OnSuccessfulPass llamado para {} pero hasCompleted ya es true - ignorando", Name());
        return;
    }
    Log::Info("[VST] Vehículo especial {} pasó exitosamente el checkpoint con {:.1f}s restantes - DETENIENDO TIMER",
              Name(), _countdown.RemainingTime);
    _countdown.OnSuccess();
    LogSuccess();
}

// The reward is worked out again only for the log; RemainingTime has not changed since the award,
// so the number matches.
void VehicleSpecialTimer::LogSuccess() const {
    Log::Info("[VST] Puntuación de éxito otorgada: {:.0f} puntos",
              EmergencyTimerData::SuccessReward(_countdown.RemainingTime));
    Log::Info("[VST] Popup de éxito de emergencia mostrado usando GameFeedbackManager con 3 líneas");
    Log::Info("[VST] Vehículo de emergencia {} completó exitosamente el pase del checkpoint", Name());
    Log::Info("[VST] Analíticas de éxito de emergencia enviadas para {}", Name());
    if (_countdown.TimerText)
        Log::Info("[VST] Timer del vehículo de emergencia {} ocultado inmediatamente tras éxito", Name());
}

void VehicleSpecialTimer::OnCheckpointReached() {
    if (!Complete()) return;
    // For the logs only; the call below computes the same reward from the same time and awards it.
    const float reward = EmergencyTimerData::CheckpointReward(_countdown.RemainingTime);
    Log::Info("[VST] Vehículo especial {} llegó a checkpoint con {:.1f}s restantes - Puntuación: {:.0f}", Name(),
              _countdown.RemainingTime, reward);
    _countdown.OnCheckpointReached();
    if (const auto siren = Get<VehicleSpecialSirenController>()) siren->OnEnteredCheckpoint();
    Log::Info("[VST] Puntuación otorgada: {:.0f} puntos", reward);
    if (_countdown.VehicleController) Log::Info("[VST] Vehículo especial {} reanudó marcha tras checkpoint", Name());
}

void VehicleSpecialTimer::OnTimerExpired() {
    if (!Complete()) return;
    Log::Info("[VST] Timer expirado para vehículo especial {}", Name());
    // The configured value, 1 if none is set, goes to the event and the logs. The reputation
    // actually lost is up to ReputationManager.
    const int penalty = ConfigAccess::GetInt(Config::Keys::kSpecialsPenalty, 1);
    _countdown.OnExpired(penalty);
    // Comes after the outcome. From then on the siren controller refuses new starts, but a siren
    // already running stays on.
    if (const auto siren = Get<VehicleSpecialSirenController>()) siren->OnSpecialTimerExpired();
    LogExpiry(penalty);
}

void VehicleSpecialTimer::LogExpiry(int penalty) const {
    Log::Info("[VST] Penalización obtenida de configuración remota: {} punto(s)", penalty);
    if (ReputationManager::Instance())
        Log::Info("[VST] Penalización aplicada: {} punto(s) de reputación perdidos por timeout de emergencia", penalty);
    Log::Info("[VST] Analíticas de timeout de emergencia enviadas para {}", Name());
    if (Get<VehicleSpecialSirenController>())
        Log::Info(
            "[VST] Notificado controlador de sirena para vehículo de emergencia {} - Sirenas PERMANECEN encendidas",
            Name());
    Log::Info("[VST] Vehículo de emergencia {} mantiene comportamiento de bypass y sirenas tras expirar timer", Name());
    Log::Info("[VST] Mostrando popup de emergencia expirada usando GameFeedbackManager para {}",
              GetLocalizedVehicleName());
    if (_countdown.TimerText)
        Log::Info("[VST] Timer expirado para vehículo de emergencia {} - Mostrando '0,0' en rojo y manteniendo sirenas",
                  Name());
}

// An object named "AmbulancePrefab" is cut to "Ambulance" and looked up as
// "emergency_vehicle_ambulance", with "Ambulance" as the fallback text.
std::string VehicleSpecialTimer::GetLocalizedVehicleName() const {
    const std::string name{Trim(ReplaceAll(Name(), "Prefab", ""))};
    return UiText("emergency_vehicle_" + ToLower(name), name);
}

// Only shows a message: the reputation line is fixed text, and nothing is deducted here.
void VehicleSpecialTimer::ShowEmergencyExpiredPopup() const {
    const auto popups = GameFeedbackUI::Instance();
    if (!popups) {
        Log::Warning("[VST] No se pudo mostrar popup: GameFeedbackUI.Instance es null");
        return;
    }
    GuardedStep("[VST] Error al mostrar popup de emergencia expirada", [&] {
        popups->ShowFeedback(GameFeedbackUI::FeedbackType::EmergencyExpired,
                             UiText("special_vehicle_penalty_title", "¡Emergencia perdida!"),
                             "No se atendió al " + GetLocalizedVehicleName() + " a tiempo.", "-1 reputación");
        Log::Info("[VST] Popup de emergencia expirada mostrado usando GameFeedbackUI para {}", Name());
    });
}

Routine VehicleSpecialTimer::HideTimerAfterDelay(float seconds) const {
    co_await Seconds(seconds);
    // The label is tested only after the wait, so one that has gone in the meantime is skipped.
    _countdown.HideTimerUI();
}

} // namespace Quillmere
