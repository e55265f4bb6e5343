/*
 * Governs the speeds of two vehicles after a collision, through routines that run side by side.
 * One brings the rear vehicle down to the push speed and holds it there; the other carries the
 * front vehicle along for a time and then hands it to a third routine, which gives its top speed
 * back. The first two watch isInCollision and leave their loops once it is cleared. The earlier
 * top speeds live only in the routines' own variables.
 */
#include <algorithm>

#include "engine/Engine.h"
#include "game/play/accidents/VehicleAccidentBehavior.h"
#include "game/play/vehicles/VehicleController.h"

// What the speeds do after a collision. It shows only when the collision was too far up the road to be an accident.

namespace Quillmere::Accidents {

namespace {

// Multiples of the vehicle's hardest braking.
constexpr float kMinBraking = 2;
constexpr float kMaxBraking = 8;
constexpr float kMaxOverspeed = 4;
constexpr float kBrakingAlone = 2;
constexpr float kBrakingForStanding = 3;
constexpr float kBrakingForFullSpeed = 1.5f;

constexpr float kMinBrakingSeconds = 0.3f;
constexpr float kMaxBrakingSeconds = 3;
constexpr float kHoldIntervalSeconds = 0.1f;

/// How much of the difference in speed, and of its own acceleration, a pushed vehicle takes up.
constexpr float kPushTransfer = 0.35f;
constexpr float kMinPushShare = 0.4f;
/// Counted in the frame times of the push's steps, not in the waits between them.
constexpr float kPushSeconds = 2;
constexpr float kPushIntervalSeconds = 0.05f;
constexpr float kRecoverySeconds = 1;

float CalculateDecelerationTime(float speedToLose, float deceleration) {
    // Losing 1.5 at a deceleration of 6 would take 0.25 seconds and is stretched to 0.3. A vehicle
    // already slower than the push speed has a negative loss and gets the same minimum.
    return deceleration > 0 ? Clamp(speedToLose / deceleration, kMinBrakingSeconds, kMaxBrakingSeconds)
                            : kMaxBrakingSeconds;
}

float ShareOfTopSpeed(float speed, const VehicleController& vehicle) {
    // A vehicle with no top speed counts as standing, which also avoids a division by zero.
    return vehicle.maxSpeed > 0 ? speed / vehicle.maxSpeed : 0;
}

} // namespace

void VehicleAccidentBehavior::StartCollisionPush(VehicleController& watched) {
    // Must be set before the routines run, since their loops end as soon as they find it false.
    isInCollision = true;
    Run(GradualDeceleration());
    Run(PushVehicleAhead(&watched));
    Log::InfoIf(debugLogs, "[VehicleAccidentBehavior] Started collision push between {} and {}", Name(),
                watched.Name());
}

void VehicleAccidentBehavior::EndCollisionPush() {
    // Reads and clears the flag in one step. The checks call this whenever the road ahead is
    // empty, and only the first call after a push may go further.
    if (!std::exchange(isInCollision, false)) return;
    Log::InfoIf(debugLogs, "[VehicleAccidentBehavior] Collision push ended for {}", Name());
    // The pair is not stored, so the vehicle ahead is looked up again and may be missing. After a
    // mark that has fired, the bypass stays on.
    if (!hasTriggeredAccident) SuppressCheckpointForPair(FindVehicleAhead(), false);
}

Routine VehicleAccidentBehavior::GradualDeceleration() {
    const Ref<VehicleController> own = _vehicleController;
    const float startSpeed = own->currentSpeed;
    // Read before the loop, which overwrites the vehicle's top speed at every step.
    const float topSpeed = own->maxSpeed;
    const float deceleration = CalculateCollisionDeceleration(startSpeed);
    const float duration = CalculateDecelerationTime(startSpeed - pushForce, deceleration);
    Log::InfoIf(debugLogs,
                "[VehicleAccidentBehavior] Starting realistic deceleration: {:.2f} → {:.2f} in {:.2f}s (decel: {:.2f})",
                startSpeed, pushForce, duration, deceleration);

    for (float elapsed = 0; isInCollision && elapsed < duration;) {
        elapsed += Clock().Delta();
        const float left = 1 - elapsed / duration;
        // Most of the speed goes early: from 2 down to 0.5, half the time leaves 1 - 0.25 = 0.75
        // of the drop done, a cap of 0.875. The curve starts at the current speed, not at the top
        // speed, so the cap bites at once.
        own->maxSpeed = Lerp(startSpeed, pushForce, 1 - left * left);
        own->currentSpeed = MoveTowards(own->currentSpeed, own->maxSpeed, deceleration * Clock().Delta());
        co_await NextFrame();
    }
    while (isInCollision) {
        own->maxSpeed = pushForce;
        // Only lowers the speed; a vehicle that is slower already is not sped up.
        own->currentSpeed = std::min(own->currentSpeed, pushForce);
        co_await Seconds(kHoldIntervalSeconds);
    }
    if (!hasTriggeredAccident) own->maxSpeed = topSpeed;
}

Routine VehicleAccidentBehavior::PushVehicleAhead(Ref<VehicleController> watched) {
    // Wrecks stay where they are, so an accident inside the zone ends this routine here.
    if (_vehicleController->IsInAccidentState() || watched->IsInAccidentState()) co_return;
    const float topSpeed = watched->maxSpeed;
    const float pushSpeed = CalculatePushSpeed(*watched);
    Log::InfoIf(debugLogs, "[VehicleAccidentBehavior] Pushing vehicle {}: {:.2f} → {:.2f}", watched->Name(),
                watched->currentSpeed, pushSpeed);

    // At 60 frames a second each step adds about 0.017, so the 2 seconds take some 120 steps,
    // which with their waits last about 6 seconds. The vehicle is tested again each time because
    // it may be gone after a wait.
    for (float pushed = 0; isInCollision && watched && pushed < kPushSeconds; pushed += Clock().Delta()) {
        watched->maxSpeed = pushSpeed;
        watched->currentSpeed =
            MoveTowards(watched->currentSpeed, pushSpeed, watched->acceleration * kPushTransfer * Clock().Delta());
        // The pushed vehicle's own component looks for the next one in the line.
        if (const auto next = watched->Get<VehicleAccidentBehavior>()) next->JoinChain();
        co_await Seconds(kPushIntervalSeconds);
    }
    // On the pushed vehicle, so that it recovers even if this one goes first.
    if (watched) watched->Run(RestoreVehicleSpeed(watched, topSpeed));
}

// Static, so it depends on nothing of the vehicle that pushed. It starts from the cap that the
// push left and raises it over one second, but stops at once if the vehicle becomes a wreck.
Routine VehicleAccidentBehavior::RestoreVehicleSpeed(Ref<VehicleController> vehicle, float topSpeed) {
    const float pushSpeed = vehicle->maxSpeed;
    for (float elapsed = 0; elapsed < kRecoverySeconds && !vehicle->IsInAccidentState();) {
        elapsed += Clock().Delta();
        vehicle->maxSpeed = Lerp(pushSpeed, topSpeed, elapsed / kRecoverySeconds);
        co_await NextFrame();
    }
}

// With a hardest braking of 4, a standing vehicle ahead gives 3 * 4 = 12. One at its full speed
// gives a factor of 1.5, which is raised to 2 and makes 8. Speed above this vehicle's own top
// speed increases the factor further.
float VehicleAccidentBehavior::CalculateCollisionDeceleration(float speed) const {
    const auto watched = FindVehicleAhead();
    const float urgency =
        watched ? Lerp(kBrakingForStanding, kBrakingForFullSpeed, ShareOfTopSpeed(watched->currentSpeed, *watched))
                : kBrakingAlone;
    const float overspeed = Clamp(ShareOfTopSpeed(speed, *_vehicleController), 1.0f, kMaxOverspeed);
    return _vehicleController->maxDeceleration * Clamp(overspeed * urgency, kMinBraking, kMaxBraking);
}

float VehicleAccidentBehavior::CalculatePushSpeed(const VehicleController& watched) const {
    // Speeds of 1 behind and 0 ahead blend to 0.35. With a push force of 0.5 the result is kept
    // between 0.2 and 0.5, so a pair that stands still creeps on at 0.2.
    const float blended = Lerp(watched.currentSpeed, _vehicleController->currentSpeed, kPushTransfer);
    return Clamp(blended, kMinPushShare * pushForce, pushForce);
}

void VehicleAccidentBehavior::JoinChain() {
    const auto watched = FindVehicleAhead();
    if (!watched || Distance(Position(), watched->Position()) > ComputeDynamicCollisionThreshold(*watched)) return;
    Log::InfoIf(debugLogs, "[VehicleAccidentBehavior] Multi-vehicle accident detected! {} pushed into {}", Name(),
                watched->Name());
    // Only sets the mark; the crash itself comes from this vehicle's next check. One that has
    // fired is not armed again, so a vehicle does not crash repeatedly through the chain.
    if (!hasTriggeredAccident) willCauseAccident = true;
}

} // namespace Quillmere::Accidents
