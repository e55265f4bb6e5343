/*
 * Runs the tow call as a small state machine over one progress value between 0 and 1. BeginHold
 * and EndHold only switch the state; OnUpdate then fills or drains the progress each frame. A full
 * bar leads straight on, in the same frame, to choosing a site and dispatching, and each outcome
 * is reported by signal before the progress returns to zero. Sites already served are remembered
 * by id between RegisterAccidentDispatched and OnAccidentResolved, and are passed over in the
 * choice.
 */
#include "game/play/accidents/towing/TowTruckCallManager.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/device/Device.h"
#include "game/foundation/analytics/Analytics.h"
#include "game/foundation/config/ConfigAccess.h"
#include "game/foundation/config/GameConfigManager.h"
#include "game/play/accidents/AccidentController.h"
#include "game/play/accidents/AccidentManager.h"
#include "game/play/accidents/Collision.h"
#include "game/play/glow/GlowManager.h"
#include "game/play/glow/VehicleGlowController.h"
#include "game/play/vehicles/VehicleController.h"

namespace Quillmere::Accidents {

namespace {

namespace Events = Analytics::AnalyticsEvents::Accidents;

// Lower limit for the durations used as divisors, so that a configured zero cannot divide by zero.
constexpr float kShortestSeconds = 0.01f;
constexpr float kSelectionGlowSeconds = 1.5f;

/// The site with the vehicle that is furthest down the road; the oldest on a tie.
Ref<AccidentController> LowestOf(const std::vector<Ref<AccidentController>>& sites) {
    Ref<AccidentController> lowest;
    float lowestY = std::numeric_limits<float>::max();
    for (const auto& site : sites) {
        for (const auto& vehicle : site->Vehicles()) {
            // An equal height is skipped too, which leaves a tie with the site that comes first in
            // the list. Sites without vehicles never become the lowest, so the result may be
            // empty.
            if (!vehicle || vehicle->Position().y >= lowestY) continue;
            lowest = site;
            lowestY = vehicle->Position().y;
        }
    }
    return lowest;
}

// A wreck ahead does not block, since it is part of an accident itself; only a vehicle ahead that
// is in no accident does.
bool IsBlocked(const AccidentController& site, const AccidentManager& manager) {
    return std::ranges::any_of(site.Vehicles(), [&](const Ref<VehicleController>& wreck) {
        return wreck && wreck->vehicleAhead && !manager.IsVehicleInAccident(wreck->vehicleAhead);
    });
}

void PaintVehicles(const AccidentController& site, Color color) {
    for (const auto& vehicle : site.Vehicles()) {
        const auto glow = vehicle ? vehicle->Get<VehicleGlowController>() : nullptr;
        if (glow) glow->ForceCustomGlowColor(color);
    }
}

} // namespace

void TowTruckCallManager::OnStart() {
    LoadConfig();
    ConfigAccess::SubscribeUpdated(*this, [this](auto&&...) { LoadConfig(); });
}

void TowTruckCallManager::LoadConfig() {
    Log::WarningIf(debugLogs && !Config::GameConfigManager::Instance(),
                   "[TowTruckCallManager] GameConfigManager no disponible. Usando defaults.");
    // Each setting passes its present value as the default, so the authored or last loaded value
    // serves as the fallback.
    holdDurationRequired = ConfigAccess::GetFloat("tow.hold_duration_sec", holdDurationRequired);
    fallbackDecayDuration = ConfigAccess::GetFloat("tow.decay_duration_sec", fallbackDecayDuration);
    enableVibration = ConfigAccess::GetBool("tow.vibration_enabled", enableVibration);
    Log::InfoIf(debugLogs, "[TowTruckCallManager] Config: hold={} decayFallback={} vib={}", holdDurationRequired,
                fallbackDecayDuration, enableVibration);
}

float TowTruckCallManager::HoldSeconds() const {
    const auto manager = AccidentManager::Instance();
    return std::max(manager ? manager->BaseResolveTime() : holdDurationRequired, kShortestSeconds);
}

// How many seconds of filling one second of draining undoes. Without a manager, a hold of 2.5 s
// and a decay of 1 s give 2.5; Drain divides by the hold again, so a full bar empties in 1 s.
float TowTruckCallManager::DrainFactor() const {
    const auto manager = AccidentManager::Instance();
    return manager ? std::max(0.0f, manager->DrainRate())
                   : HoldSeconds() / std::max(fallbackDecayDuration, kShortestSeconds);
}

void TowTruckCallManager::BeginHold() {
    if (_state == CallState::Completed) ResetProgressInternal();
    // A repeated call during a hold changes nothing, so one press may be announced twice without a
    // second OnHoldStarted.
    if (IsHolding()) return;
    _state = CallState::Holding;
    // No second counts as felt yet, so the first Fill vibrates at once.
    _lastVibrationSecond = -1;
    OnHoldStarted.Emit();
    Log::InfoIf(debugLogs, "[TowTruckCallManager] BeginHold");
}

void TowTruckCallManager::EndHold(bool cancelled) {
    // The progress stays as it is; Drain takes it down from there, and a new BeginHold picks up
    // what is left.
    if (!IsHolding() || _currentProgress >= 1) return;
    _state = CallState::Decaying;
    Log::InfoIf(debugLogs, "[TowTruckCallManager] Hold released -> decaying");
    const std::string_view how = cancelled ? "cancelled" : "released";
    Analytics::Track(Events::HoldCancelled, {{"result", how}, {"progress", _currentProgress}, {"reason", how}});
}

void TowTruckCallManager::OnUpdate() {
    if (IsHolding()) {
        Fill();
    } else if (_state == CallState::Decaying) {
        Drain();
    }
}

void TowTruckCallManager::Fill() {
    _currentProgress = Clamp01(_currentProgress + Clock().Delta() / HoldSeconds());
    // Whole seconds of the hold that the progress stands for, not time since the press: at 0.5 of
    // a 2.5 s hold this is 1. A hold resumed there vibrates at once and again on reaching 2.
    const int second = FloorToInt(HoldSeconds() * _currentProgress);
    if (std::exchange(_lastVibrationSecond, second) != second) Vibrate();
    OnProgressChanged.Emit(_currentProgress);
    if (_currentProgress < 1) return;

    // Leaving Holding before the signals go out makes an EndHold from a listener do nothing, and
    // keeps the next update from filling again.
    _state = CallState::Completed;
    Log::InfoIf(debugLogs, "[TowTruckCallManager] Hold completo -> seleccionar accidente");
    Vibrate();
    OnProgressChanged.Emit(1);
    SelectAndDispatch();
}

void TowTruckCallManager::Drain() {
    // A drain rate of zero freezes the bar where it was let go.
    if (DrainFactor() <= 0) return;
    _currentProgress -= DrainFactor() * Clock().Delta() / HoldSeconds();
    if (_currentProgress > 0) {
        OnProgressChanged.Emit(_currentProgress);
    } else {
        ResetProgressInternal();
        Log::InfoIf(debugLogs, "[TowTruckCallManager] Decay completed -> Idle at 0%");
    }
}

void TowTruckCallManager::Vibrate() const {
    if (enableVibration && Device().IsMobile()) Device().Vibrate();
}

void TowTruckCallManager::SelectAndDispatch() {
    const auto manager = AccidentManager::Instance();
    if (!manager) return ReportSelectionFail(Fail_NoManager);

    std::vector<Ref<AccidentController>> sites = manager->ActiveAccidents();
    if (sites.empty()) return ReportSelectionFail(Fail_NoAccidents);
    // Works on the local list. A site whose id is registered has its truck already and must not
    // get another.
    std::erase_if(
        sites, [this](const auto& site) { return !site->IsActive() || _dispatchedAccidents.contains(site->SiteId()); });
    if (sites.empty()) return ReportSelectionFail(Fail_NoActive);

    const auto best = LowestOf(sites);
    if (!best) return ReportSelectionFail(Fail_NoBest);
    // Only the lowest site is considered: if it is blocked the call fails, even when another site
    // is free.
    if (IsBlocked(*best, *manager)) return ReportSelectionFail(Fail_Blocked);
    Dispatch(*best);
}

void TowTruckCallManager::Dispatch(AccidentController& site) {
    if (!site.TryCallTowTruck("manual_hold")) return ReportSelectionFail(Fail_Dispatch);
    // Asked again because the call above may have changed the site. The selection colour is only
    // decoration, and the success is reported without waiting for it.
    if (site.IsActive()) Run(ShowSelection(&site));
    ReportSelectionSuccess(std::to_string(site.SiteId()), site.VehicleCount());
}

Routine TowTruckCallManager::ShowSelection(Ref<AccidentController> site) {
    const auto glows = Find<GlowManager>();
    if (!glows) co_return;
    PaintVehicles(*site, glows->GetTowSelectionGlowColor());
    co_await Seconds(kSelectionGlowSeconds);
    // The site may have gone or been cleared during the wait, so both are checked before its
    // vehicles get the accident colour back.
    if (site && site->IsActive()) PaintVehicles(*site, Collision::GlowColor());
}

void TowTruckCallManager::RegisterAccidentDispatched(Ref<AccidentController> site) {
    if (site) _dispatchedAccidents.insert(site->SiteId());
}

void TowTruckCallManager::OnAccidentResolved(Ref<AccidentController> site) {
    if (site) _dispatchedAccidents.erase(site->SiteId());
}

void TowTruckCallManager::ReportSelectionFail(std::string_view reason) {
    Analytics::Track(Events::HoldFailed, {{"result", "fail"}, {"reason", reason}});
    // Listeners must hear the reason before the reset emits a progress of 0: the button's label
    // ignores that 0 only while its result message is already up.
    OnCallFailed.Emit(reason);
    ResetProgressInternal();
}

void TowTruckCallManager::ReportSelectionSuccess(const std::string& targetId, int vehicleCount) {
    OnCallSucceeded.Emit(targetId, vehicleCount);
    ResetProgressInternal();
}

void TowTruckCallManager::ResetProgressInternal() {
    _currentProgress = 0;
    _state = CallState::Idle;
    OnProgressChanged.Emit(0);
}

void TowTruckCallManager::Describe(Schema& schema) {
    schema.Field("enableVibration", enableVibration).Field("holdDurationRequired", holdDurationRequired);
    schema.Field("fallbackDecayDuration", fallbackDecayDuration).Field("debugLogs", debugLogs);
}

} // namespace Quillmere::Accidents
