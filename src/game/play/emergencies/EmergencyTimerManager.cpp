/*
 * Counts down a shared list of EmergencyTimerData from a single routine. RegisterTimer adds an
 * entry, draws it and starts the routine if it is idle; every few frames the routine calls Sweep,
 * which hands the entries to Advance and erases those that have ended. The routine finishes when
 * the list is empty, and the next registration starts it again. While running, it also sends a
 * periodic performance event that resets the count of ended countdowns.
 */
#include "game/play/emergencies/EmergencyTimerManager.h"

#include <algorithm>

#include "engine/Engine.h"
#include "game/foundation/analytics/Analytics.h"
#include "game/play/vehicles/VehicleController.h"

namespace Quillmere {

namespace {

constexpr float kRedrawSeconds = 0.05f;
constexpr float kMetricsPeriodSeconds = 10;
// At the default of 3 frames a sweep this is 900 frames, or 15 seconds at 60 frames a second.
constexpr int kSweepsPerTickLog = 300;
constexpr std::array kColorZoneLimitsSeconds{1.0f, 3.0f, 5.0f};

// A zone change forces a redraw however small the step: 3.02 to 2.99 differs by only 0.03 but
// moves from zone 2 to zone 1, so the colour must not wait.
bool NeedsRedraw(const EmergencyTimerData& timer) {
    return EmergencyTimerManager::GetColorZone(timer.LastDisplayedTime) !=
               EmergencyTimerManager::GetColorZone(timer.RemainingTime) ||
           std::abs(timer.LastDisplayedTime - timer.RemainingTime) > kRedrawSeconds;
}

} // namespace

void EmergencyTimerManager::Bootstrap() {
    if (Instance()) return;
    Ensure();
    Log::Info("[EmergencyTimerManager] Auto-inicializado via Bootstrap");
}

void EmergencyTimerManager::OnCreate() {
    if (ClaimLastingInstance()) {
        Log::Info(
            "[EmergencyTimerManager] Inicializado correctamente - modo lazy (sin corrutina hasta registrar timers)");
    } else {
        Log::Warning("[EmergencyTimerManager] Instancia duplicada detectada - destruyendo");
    }
}

void EmergencyTimerManager::RegisterTimer(Ref<VehicleController> vehicleController, Ref<Text> timerText,
                                          float initialTime) {
    if (!vehicleController) {
        Log::Error("[EmergencyTimerManager] Cannot register timer: VehicleController is null");
        return;
    }
    _activeTimers.emplace_back(vehicleController, timerText, initialTime).UpdateDisplay();
    Log::Info("[EmergencyTimerManager] Timer registrado para {} con {:.1f}s - Total activos: {}",
              vehicleController->Name(), initialTime, _activeTimers.size());
    StartMasterTimer();
}

void EmergencyTimerManager::UnregisterTimer(Ref<VehicleController> vehicleController) {
    // Searches from the back, because a vehicle may have been registered more than once and the
    // newest entry is last.
    const auto newest = std::ranges::find(_activeTimers.rbegin(), _activeTimers.rend(), vehicleController,
                                          &EmergencyTimerData::VehicleController);
    if (newest == _activeTimers.rend()) return;
    Log::Info("[EmergencyTimerManager] Timer removido para {} - Timers restantes: {}", newest->vehicleName,
              _activeTimers.size() - 1);
    // A reverse iterator's base is one place past its element, hence the extra step: for the entry
    // at index 1, newest.base() is at index 2 and std::next(newest).base() at index 1.
    _activeTimers.erase(std::next(newest).base());
    if (_activeTimers.empty()) StopMasterTimer();
}

void EmergencyTimerManager::StartMasterTimer() {
    // A second routine would share _frameCounter and sweep the same list more often, making the
    // countdowns run too fast.
    if (_masterTimerCoroutine.IsRunning() || _activeTimers.empty()) return;
    _masterTimerCoroutine = Run(MasterTimerUpdateCoroutine());
    Log::Info("[EmergencyTimerManager] Corrutina iniciada - hay timers activos");
}

void EmergencyTimerManager::StopMasterTimer() {
    if (!_masterTimerCoroutine.IsRunning()) return;
    _masterTimerCoroutine.Stop();
    Log::Info("[EmergencyTimerManager] Corrutina detenida - no hay timers activos");
}

Routine EmergencyTimerManager::MasterTimerUpdateCoroutine() {
    Log::Info("[EmergencyTimerManager] MasterTimerUpdateCoroutine iniciada");
    // With _updateEveryFrames at 3, the inner loop waits two frames and the wait at the bottom
    // adds the third, so sweeps are three frames apart.
    while (true) {
        while (++_frameCounter < _updateEveryFrames) co_await NextFrame();
        _frameCounter = 0;
        // The current frame's length stands for all frames since the last sweep: 0.02 seconds
        // times 3 takes off 0.06.
        Sweep(Clock().Delta() * static_cast<float>(_updateEveryFrames));
        if (_activeTimers.empty()) break;

        if (Clock().Now() - _lastMetricsReset > kMetricsPeriodSeconds) {
            LogPerformanceMetrics();
            _lastMetricsReset = Clock().Now();
        }
        // At an interval of 1 the inner loop doesn't wait at all, and this alone keeps the routine
        // from spinning forever within one frame.
        co_await NextFrame();
    }
    Log::Info("[EmergencyTimerManager] No hay timers activos - deteniendo corrutina para optimizar CPU");
}

void EmergencyTimerManager::Sweep(float stepSeconds) {
    if (debugMode && ++_logCounter >= kSweepsPerTickLog) {
        Log::Info("[EmergencyTimerManager] Update tick: {} timers, deltaTime: {:.3f}s", _activeTimers.size(),
                  stepSeconds);
        _logCounter = 0;
    }
    // Goes backwards so that an erase shifts only entries already visited.
    for (int i = Count(_activeTimers) - 1; i >= 0; --i) {
        // An entry whose vehicle is gone skips Advance and is erased without being counted as
        // processed.
        if (_activeTimers[i].VehicleController) {
            if (!Advance(_activeTimers[i], stepSeconds)) continue;
            ++_totalTimersProcessed;
        }
        _activeTimers.erase(_activeTimers.begin() + i);
    }
}

bool EmergencyTimerManager::Advance(EmergencyTimerData& timer, float stepSeconds) {
    timer.RemainingTime -= stepSeconds;
    if (timer.TimerText && NeedsRedraw(timer)) timer.UpdateDisplay();

    std::string_view reason;
    // The order decides ties. If 0.03 seconds are left and the step is 0.05, a vehicle that has
    // completed the checkpoint still succeeds, while one that has only stopped there expires.
    // Sweep has already checked that the vehicle exists.
    if (timer.VehicleController->hasCompletedCheckpoint) {
        reason = "hasCompletedCheckpoint=true";
        timer.OnSuccess();
    } else if (timer.RemainingTime <= 0) {
        reason = "timer expired";
        timer.OnExpired();
    } else if (timer.VehicleController->isInCheckpoint) {
        reason = "isInCheckpoint=true";
        timer.OnCheckpointReached();
    } else {
        return false;
    }
    Log::Info("[EmergencyTimerManager] Completando timer de {}: {}", timer.vehicleName, reason);
    return true;
}

std::pair<int, int> EmergencyTimerManager::GetStats() const {
    return {Count(_activeTimers), _totalTimersProcessed};
}

// Counts the limits passed: 4 seconds exceed 1 and 3, giving zone 2. A value equal to a limit
// belongs to the lower zone, so exactly 3 gives 1.
int EmergencyTimerManager::GetColorZone(float seconds) {
    return Saturate<int>(std::ranges::count_if(kColorZoneLimitsSeconds, [&](float limit) { return seconds > limit; }));
}

void EmergencyTimerManager::LogPerformanceMetrics() {
    Analytics::Track("emergency_timer_manager_performance",
                     {{"active_timers", Count(_activeTimers)},
                      {"total_processed", _totalTimersProcessed},
                      {"update_frequency_frames", _updateEveryFrames},
                      {"avg_timers_per_second", static_cast<float>(_totalTimersProcessed) / kMetricsPeriodSeconds}});
    // Cleared after sending, so that each event counts only the countdowns ended since the one
    // before.
    _totalTimersProcessed = 0;
}

void EmergencyTimerManager::Describe(Schema& schema) {
    schema.Field("updateEveryFrames", _updateEveryFrames).Field("debugMode", debugMode);
}

} // namespace Quillmere
