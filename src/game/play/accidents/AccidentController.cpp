/*
 * Runs an accident site from crash to clearance. Initialize lists and wrecks the vehicles and
 * starts the effects; OnUpdate then drops vehicles that have left and charges penalties as time
 * passes. One accepted TryCallTowTruck sends a truck, whose arrival starts a short routine that
 * hands over the wrecks. The site resolves when that is done, when no truck can be sent or when no
 * wreck is left. Vehicles can disappear in between, so the list is pruned with HasLeft before
 * wrecks are released or handed over.
 */
#include "game/play/accidents/AccidentController.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/device/Device.h"
#include "engine/scene/DebugShapes.h"
#include "game/foundation/analytics/Analytics.h"
#include "game/play/accidents/AccidentAudioManager.h"
#include "game/play/accidents/AccidentManager.h"
#include "game/play/accidents/Collision.h"
#include "game/play/accidents/towing/TowTruckCallManager.h"
#include "game/play/accidents/towing/TowTruckController.h"
#include "game/play/feedback/GameFeedbackManager.h"
#include "game/play/vehicles/VehicleController.h"

namespace Quillmere::Accidents {

namespace {

constexpr Vec2 kTruckStartOffset{0, -10};
constexpr float kHandOverSeconds = 1;
constexpr float kLingerSeconds = 0.5f;

bool HasLeft(const Ref<VehicleController>& vehicle) {
    return !vehicle || Collision::IsUnderTow(*vehicle);
}

} // namespace

void AccidentController::Initialize(Ref<AccidentManager> manager, const std::vector<Ref<VehicleController>>& vehicles) {
    // The manager must be set before the vehicles are added, because AddVehicle takes the base
    // resolve time from it. AddVehicle may refuse some of them; if it refuses all, the first
    // OnUpdate resolves the site.
    _manager = manager;
    _involvedVehicles.clear();
    for (const auto& vehicle : vehicles) AddVehicle(vehicle);
    StartSmoke();
    if (const auto sounds = Find<AccidentAudioManager>()) sounds->PlayCollisionSound(Position());
    if (manager) GameFeedbackManager::ShowAccidentWarning(VehicleCount(), manager->PenaltyGraceTime());
    Log::InfoIf(debugLogs, "[AccidentController] Initialized with {} vehicles, resolve time: {}s", VehicleCount(),
                _totalResolveTime);
}

void AccidentController::AddVehicle(Ref<VehicleController> vehicle) {
    // HasLeft comes first because it also catches an absent reference, which the zone test below
    // would dereference.
    if (HasLeft(vehicle) || ContainsVehicle(vehicle)) return;
    if (!Collision::IsInZone(*vehicle)) {
        Log::InfoIf(debugLogs, "[AccidentController] Cannot add vehicle {}: position.y={:.2f} >= 7", vehicle->Name(),
                    vehicle->Position().y);
        return;
    }
    _involvedVehicles.push_back(vehicle);
    Collision::Wreck(*vehicle);
    // Each vehicle beyond the second adds one base time. With a base of 10 seconds, two vehicles
    // give 10, three give 20 and four give 30; the lower limit of 1 keeps a lone vehicle from
    // giving 0.
    if (_manager) _totalResolveTime = _manager->BaseResolveTime() * static_cast<float>(std::max(1, VehicleCount() - 1));
    ApplyVehicleEffects(*vehicle);
    Log::InfoIf(debugLogs, "[AccidentController] Added vehicle {}. Total: {}", vehicle->Name(), VehicleCount());
}

bool AccidentController::ContainsVehicle(Ref<VehicleController> vehicle) const {
    return vehicle && std::ranges::count(_involvedVehicles, vehicle) > 0;
}

int AccidentController::VehicleCount() const {
    return Count(_involvedVehicles);
}

// The nominal loss, penalties times the amount now configured, so 3 penalties of 2 give 6. The
// points really taken may differ. The product stops at the integer limit instead of overflowing.
int AccidentController::ReputationLost() const {
    return _manager ? SaturatingMultiply(_penaltiesApplied, _manager->PenaltyAmount()) : 0;
}

void AccidentController::OnUpdate() {
    if (_isResolved) return;
    // Runs before the clock advances, so a site whose last wreck has just gone resolves without
    // another penalty.
    std::erase_if(_involvedVehicles, HasLeft);
    if (_involvedVehicles.empty()) {
        Resolve();
        return;
    }
    _timeActive += Clock().Delta();
    ApplyPenaltyIfDue();
}

void AccidentController::ApplyPenaltyIfDue() {
    if (!_manager || _timeActive < _manager->PenaltyGraceTime()) return;
    // The last penalty time starts at 0, so the first penalty needs both the grace time and one
    // interval to have passed. Grace 10 and interval 5 charge at about 10, 15 and 20 seconds;
    // grace 3 and interval 5 charge first at 5.
    if (_timeActive - _lastPenaltyTime < _manager->PenaltyInterval()) return;
    _lastPenaltyTime = _timeActive;
    // Counted before the manager is called, because its analytics event reads PenaltiesApplied and
    // ReputationLost from this site and must include this penalty.
    ++_penaltiesApplied;
    const int taken = _manager->ApplyPenaltyForIgnoredAccident(*this);
    GameFeedbackManager::ShowAccidentPenalty(VehicleCount(), _timeActive, taken);
}

bool AccidentController::TryCallTowTruck(std::string_view source) {
    if (!NeedsManualHandling()) return false;
    // Set before anything else happens, so NeedsManualHandling turns false and a second call is
    // refused.
    _towTruckCalled = true;
    // Pruning here keeps departed vehicles out of the reported counts, and DispatchTruck relies on
    // it when it dereferences the entries that remain.
    std::erase_if(_involvedVehicles, HasLeft);
    if (Device().IsMobile()) Device().Vibrate();
    if (_manager) {
        Analytics::Track(Analytics::AnalyticsEvents::Accidents::Resolved, {{"result", "success"},
                                                                           {"accident_id", SiteId()},
                                                                           {"vehicle_count", VehicleCount()},
                                                                           {"resolve_time", _totalResolveTime},
                                                                           {"time_active", _timeActive},
                                                                           {"penalties_total", _penaltiesApplied},
                                                                           {"total_reputation_loss", ReputationLost()},
                                                                           {"source", source}});
    }
    GameFeedbackManager::ShowTowTruckStarted(VehicleCount());
    DispatchTruck(source);
    return true;
}

void AccidentController::DispatchTruck(std::string_view source) {
    if (_manager && _manager->TowTruckPrefab()) {
        _towTruck = _manager->TowTruckPrefab().Spawn(Position() + kTruckStartOffset)->Get<TowTruckController>();
    }
    // The truck is absent when there is no manager, no template, or no TowTruckController on what
    // was spawned. Releasing the wrecks then keeps them from waiting for a truck that will not
    // come.
    if (!_towTruck) {
        Log::Error("[AccidentController] No tow truck template: releasing {} vehicles", VehicleCount());
        ReleaseVehicles();
        Resolve();
        return;
    }
    _towTruck->Initialize(this, _involvedVehicles.empty() ? Position() : _involvedVehicles.front()->Position());
    if (const auto calls = TowTruckCallManager::Instance()) calls->RegisterAccidentDispatched(this);
    Log::InfoIf(debugLogs, "[AccidentController] Tow truck called (source={})", source);
}

// Only the smoke ends on arrival. The glow stays on the wrecks until Resolve, after the handover
// delay.
void AccidentController::OnTowTruckArrived() {
    StopSmoke();
    Log::InfoIf(debugLogs, "[AccidentController] Smoke disabled - tow truck arrived");
    if (const auto sounds = Find<AccidentAudioManager>()) sounds->PlayTowTruckArrivalSound(Position());
    Run(HandOverVehicles());
}

Routine AccidentController::HandOverVehicles() {
    co_await Seconds(kHandOverSeconds);
    // OnUpdate keeps running during the wait and may have resolved the site because its last wreck
    // left; going on would resolve it twice.
    if (_isResolved) co_return;
    std::erase_if(_involvedVehicles, HasLeft);
    if (_towTruck) {
        // The exchange empties the site's own list as the truck receives the wrecks, so the two
        // never hold them at once.
        _towTruck->AttachVehicles(std::exchange(_involvedVehicles, {}));
        Log::InfoIf(debugLogs, "[AccidentController] Vehicles transferred to tow truck and local list cleared");
    } else {
        Log::Warning("[AccidentController] No tow truck to attach vehicles to");
        ReleaseVehicles();
    }
    Resolve();
}

// Dereferences without a check, so callers must prune the list first.
void AccidentController::ReleaseVehicles() {
    for (const auto& vehicle : _involvedVehicles) Collision::Release(*vehicle);
}

void AccidentController::Resolve() {
    // Set first, so that OnUpdate does nothing and no truck can be called during the half second
    // before the object is destroyed.
    _isResolved = true;
    StopSmoke();
    RemoveVehicleEffects();
    if (_manager) _manager->OnAccidentResolved(this);
    if (const auto sounds = Find<AccidentAudioManager>()) sounds->PlayAccidentResolvedSound();
    Log::InfoIf(debugLogs, "[AccidentController] Accident resolved");
    After(Seconds(kLingerSeconds), [this] { Object().Destroy(); });
}

// Cleans up after a site destroyed before it resolved, as ResetAccidentSystem may do. After
// Resolve both calls find nothing left to undo.
void AccidentController::OnDestroy() {
    StopSmoke();
    RemoveVehicleEffects();
}

void AccidentController::OnDrawDebug(DebugShapes& shapes) {
    if (!debugLogs) return;
    shapes.Circle(Position(), 1, Colors::kRed);
    for (const auto& vehicle : _involvedVehicles) {
        if (vehicle) shapes.Line(Position(), vehicle->Position(), Colors::kYellow);
    }
}

void AccidentController::Describe(Schema& schema) {
    schema.Field("debugLogs", debugLogs);
}

} // namespace Quillmere::Accidents
