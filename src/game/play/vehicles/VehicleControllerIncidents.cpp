// What emergencies, accidents and tow trucks do to a vehicle.

#include "engine/Engine.h"
#include "engine/physics/Body.h"
#include "game/play/vehicles/AccidentMarkHooks.h"
#include "game/play/vehicles/SirenHooks.h"
#include "game/play/vehicles/VehicleController.h"
#include "game/play/vehicles/papers/VehicleData.h"

namespace Quillmere {

namespace {

constexpr float kTowExitY = -12;

} // namespace

void VehicleController::ActivateAsEmergency() {
    isActivatedAsSpecial = true;
    if (const auto siren = Get<SirenHooks>()) siren->TryAutoEnableSiren();
}

// Needs both the activation and papers that say so; a vehicle without `VehicleData` is never
// special.
bool VehicleController::IsSpecialVehicle() const {
    const auto papers = isActivatedAsSpecial ? Get<VehicleData>() : nullptr;
    return papers && papers->isSpecialVehicle;
}

void VehicleController::SetBypassCheckpoint(bool bypass) {
    if (std::exchange(bypassCheckpoint, bypass) != bypass)
        Log::Info("[VC] Vehículo {} configurado para saltarse checkpoint: {}", Name(), bypass);
}

// True only until the marked accident has happened. Till then `UpdateState` keeps the vehicle in
// `Moving`, so that it drives on into the one ahead.
bool VehicleController::ShouldIgnoreBrakingForAccident() const {
    const auto mark = Get<AccidentMarkHooks>();
    return mark && mark->WillCauseAccident() && !mark->HasTriggeredAccident();
}

bool VehicleController::EnterAccidentState() {
    if (Position().y >= kAccidentFreeFromY) {
        Log::Info("[VehicleController] Accident blocked for {}: position.y={:.2f} >= 7", Name(), Position().y);
        return false;
    }
    currentState = VehicleState::Accident;
    isMoving = false;
    isStopped = true;
    // Otherwise the wait could run out on a wreck, as `isInCheckpoint` is left as it was.
    CancelCheckpointTimer();
    return true;
}

// `hasCompletedCheckpoint` is not touched, so a vehicle cleared before its release can still be
// stopped at the line.
void VehicleController::ClearAccidentStateForTowTruck() {
    if (!IsInAccidentState()) return Log::Warning("[VC] {} no está en un accidente", Name());
    currentState = VehicleState::Moving;
    isStopped = isInCheckpoint = false;
}

void VehicleController::StartTowTruckMovement(float speed) {
    // Set before the routine starts, so that `Move` leaves the body's velocity to it.
    currentState = VehicleState::BeingTowed;
    isStopped = isInCheckpoint = false;
    SetBypassCheckpoint(true);
    if (_body) Run(FollowTowTruck(speed));
}

// Pulls straight down at least once, then until y is -12 or less. The last velocity stays on the
// body, which rolls on after the routine ends.
Routine VehicleController::FollowTowTruck(float speed) {
    _body->type = Body::Type::Dynamic;
    // The pull is renewed at every step, so that brushing another vehicle cannot strand this one.
    do {
        _body->velocity = {0, -speed};
        co_await NextPhysicsStep();
    } while (Position().y > kTowExitY);
    _body->velocity = {0, -speed};
    Log::Info("[Vehicle] {} reached exit point and will be destroyed by the system", Name());
}

} // namespace Quillmere
