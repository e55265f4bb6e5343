/*
 * Lets a marked vehicle run into the one ahead of it. While the mark is set and has not fired,
 * OnUpdate checks at intervals: it finds the nearest vehicle ahead, derives a collision threshold
 * from the size of both, and chooses by distance between a crash, braking, ending a push or doing
 * nothing. A crash spends the mark first, then wrecks the pair if the zone allows it, then starts
 * the push. From then on the checks rest until SetWillCauseAccident arms the mark again.
 */
#include "game/play/accidents/VehicleAccidentBehavior.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/DebugShapes.h"
#include "game/play/accidents/AccidentManager.h"
#include "game/play/accidents/Collision.h"
#include "game/play/vehicles/VehicleController.h"

namespace Quillmere::Accidents {

namespace {

// Lanes are told apart by x alone, so this must stay below the spacing of the lanes.
constexpr float kSameLaneWidth = 0.5f;
constexpr float kReachFromCamera = 5;

constexpr float kMinThreshold = 0.35f;
constexpr float kMaxThreshold = 1.5f;
constexpr float kThresholdShareOfLength = 0.92f;
// Parting takes more distance than colliding, so a pair that hovers around the threshold does not
// start and end a push by turns.
constexpr float kPartedAtThresholds = 1.5f;
constexpr float kNearMissMargin = 0.12f;

constexpr float kFarBrakeShare = 0.65f;
constexpr float kNearBrakeShare = 0.45f;
constexpr float kMinBrakeSpan = 0.0001f;
constexpr float kLeadOverWatched = 0.5f;
constexpr float kEmergencyBrakeFactor = 4;

bool IsInSameLane(const Component& a, const Component& b) {
    return std::abs(a.Position().x - b.Position().x) < kSameLaneWidth;
}

bool IsInValidAccidentZone(const VehicleController& vehicle) {
    const auto camera = Camera::Main();
    // Without a main camera there is nothing to measure from, and every position counts as valid.
    return !camera || std::abs(vehicle.Position().y - camera->Position().y) <= kReachFromCamera;
}

bool IsValidAccidentTarget(VehicleController& vehicle) {
    const auto manager = AccidentManager::Instance();
    // A vehicle that belongs to a site already is not hit a second time.
    if (manager && manager->IsVehicleInAccident(&vehicle)) return false;
    return !Collision::IsUnderTow(vehicle) && !vehicle.IsSpecialVehicle() && IsInValidAccidentZone(vehicle);
}

template <class Part>
std::optional<Rect> BoundsOfAll(const SceneObject& object) {
    // Begins with no rectangle instead of an empty one, which would pull its own position into the
    // union. No part at all gives no bounds.
    std::optional<Rect> bounds;
    for (const Ref<Part>& part : object.GetAllInChildren<Part>()) {
        bounds = bounds ? bounds->Union(part->Bounds()) : part->Bounds();
    }
    return bounds;
}

std::optional<Rect> TryGetVehicleBounds(const SceneObject& vehicle) {
    // The drawn size comes first; colliders count only for a vehicle without any sprite.
    const std::optional<Rect> drawn = BoundsOfAll<SpriteRenderer>(vehicle);
    return drawn ? drawn : BoundsOfAll<Collider>(vehicle);
}

} // namespace

void VehicleAccidentBehavior::SetWillCauseAccident(bool willCause) {
    willCauseAccident = willCause;
    hasTriggeredAccident = false;
}

void VehicleAccidentBehavior::OnStart() {
    _vehicleController = Get<VehicleController>();
    if (_vehicleController) return;
    Log::Warning("[VehicleAccidentBehavior] VehicleController not found on {}", Name());
    // Switching the component off keeps OnUpdate from running, which uses the controller without
    // testing it.
    SetEnabled(false);
}

void VehicleAccidentBehavior::OnUpdate() {
    if (!willCauseAccident || hasTriggeredAccident || Clock().Now() < _nextCheckTime) return;
    // Counted from now and not from the time that was due, so a long frame is not followed by a
    // burst of checks.
    _nextCheckTime = Clock().Now() + checkInterval;
    // A tow only skips the check. The mark stays set.
    if (!Collision::IsUnderTow(*_vehicleController)) CheckForPotentialAccident();
}

void VehicleAccidentBehavior::CheckForPotentialAccident() {
    const auto watched = FindVehicleAhead();
    if (!watched) {
        EndCollisionPush();
        return;
    }
    // Leaves everything as it is, including a push that is running; only an empty road or enough
    // distance ends one.
    if (!IsValidAccidentTarget(*watched)) return;

    // With a threshold of 0.8 and the default brake distance of 1, the vehicle collides up to 0.8,
    // brakes up to 1, is left alone up to 1.2 and counts as parted beyond that. With a threshold
    // of 1 or more the braking step is never reached.
    const float threshold = ComputeDynamicCollisionThreshold(*watched);
    const float distance = Distance(Position(), watched->Position());
    if (distance <= threshold) {
        SuppressCheckpointForPair(watched, true);
        // A mark armed again during a push gets here while the pair still touches; that must not
        // start a second pair of routines.
        if (isInCollision) return;
        Log::InfoIf(debugLogs,
                    "[VehicleAccidentBehavior] COLLISION DETECTED: {} -> {} at {:.2f} | states: self={} target={} | "
                    "inCheckpoint: self={} target={}",
                    Name(), watched->Name(), distance, NameOf(_vehicleController->currentState),
                    NameOf(watched->currentState), _vehicleController->isInCheckpoint, watched->isInCheckpoint);
        // The crash comes before the push, because the push looks at the accident state that the
        // crash sets and leaves wrecks alone.
        TriggerAccident(*watched);
        StartCollisionPush(*watched);
    } else if (distance <= emergencyBrakeDistance) {
        // The push sets this vehicle's speeds itself, and braking would write over them.
        if (isInCollision) return;
        SuppressCheckpointForPair(watched, true);
        StartEmergencyBraking(*watched, distance);
        Log::InfoIf(debugLogs && distance <= threshold + kNearMissMargin,
                    "[VehicleAccidentBehavior] Near-collision: dist={:.2f}, threshold={:.2f} (fallback={:.2f})",
                    distance, threshold, collisionDistance);
    } else if (distance > kPartedAtThresholds * threshold) {
        EndCollisionPush();
    }
}

Ref<VehicleController> VehicleAccidentBehavior::FindVehicleAhead() const {
    const auto distanceTo = [this](Ref<VehicleController> other) { return Distance(Position(), other->Position()); };
    Ref<VehicleController> nearest;
    // The circle's centre lies one radius ahead, so its edge passes through this vehicle's
    // position. With a radius of 2 it reaches 4 units up the road.
    for (const Collider* collider : Physics().OverlapCircle(SearchCentre(), detectionRadius)) {
        const auto other = collider->Get<VehicleController>();
        // The test on y also drops this vehicle itself, whose own collider may be among the hits,
        // and any vehicle exactly level with it.
        if (!other || !IsInSameLane(*this, *other) || other->Position().y <= Position().y) continue;
        if (!nearest || distanceTo(other) < distanceTo(nearest)) nearest = other;
    }
    return nearest;
}

float VehicleAccidentBehavior::ComputeDynamicCollisionThreshold(const VehicleController& watched) const {
    const std::optional<Rect> own = TryGetVehicleBounds(Object());
    const std::optional<Rect> other = TryGetVehicleBounds(watched.Object());
    // Without a size for both vehicles the fixed distance has to do.
    if (!own || !other) return collisionDistance;

    const float halfLengths = (own->Height() + other->Height()) / 2;
    // Heights of 0.8 and 0.6 give half lengths of 0.7 and a threshold of 0.92 * 0.7 = 0.644. The
    // factor below 1 lets the two overlap slightly before they collide. Since collisionDistance
    // raises the lower limit, it should not be set above 1.5, or the limits would cross.
    const float threshold =
        Clamp(kThresholdShareOfLength * halfLengths, std::max(collisionDistance, kMinThreshold), kMaxThreshold);
    Log::InfoIf(debugLogs, "[VehicleAccidentBehavior] Dynamic threshold computed: {:.2f} (sumExtY={:.2f}) for {} vs {}",
                threshold, halfLengths, Name(), watched.Name());
    return threshold;
}

void VehicleAccidentBehavior::SuppressCheckpointForPair(Ref<VehicleController> watched, bool suppress) const {
    // This vehicle's bypass changes even when there is no other one, as can happen when a push
    // ends.
    _vehicleController->SetBypassCheckpoint(suppress);
    if (watched) watched->SetBypassCheckpoint(suppress);
    Log::InfoIf(debugLogs, "[VehicleAccidentBehavior] Checkpoint bypass {} for pair {} / {}",
                suppress ? "ENABLED" : "DISABLED", Name(), watched ? watched->Name() : "");
}

void VehicleAccidentBehavior::StartEmergencyBraking(const VehicleController& watched, float distance) const {
    Log::InfoIf(debugLogs, "[VehicleAccidentBehavior] EMERGENCY BRAKE ACTIVATED: {} braking for {} at distance {:.2f}",
                Name(), watched.Name(), distance);
    Log::InfoIf(debugLogs, "[VehicleAccidentBehavior] Emergency braking: {} distance to {}: {:.2f}", Name(),
                watched.Name(), distance);
    VehicleController& own = *_vehicleController;
    // Keeps the division below valid if the brake distance is set equal to the collision distance
    // or under it.
    const float span = std::max(emergencyBrakeDistance - collisionDistance, kMinBrakeSpan);
    // With the defaults a distance of 0.7 gives (1 - 0.7) / 0.6 = 0.5, hence a share of 0.55: a
    // top speed of 2 becomes 1.1.
    const float closeness = Clamp01((emergencyBrakeDistance - distance) / span);
    const float cap = own.maxSpeed * Lerp(kFarBrakeShare, kNearBrakeShare, closeness);
    // The cap stays 0.5 above the watched vehicle's speed, so braking slows the approach without
    // preventing the crash. If that one drives at 1, the cap is 1.5 and not 1.1.
    own.maxSpeed = std::max(cap, watched.currentSpeed + kLeadOverWatched);
    own.currentSpeed =
        MoveTowards(own.currentSpeed, own.maxSpeed, kEmergencyBrakeFactor * own.maxDeceleration * Clock().Delta());
    Log::InfoIf(debugLogs, "[VehicleAccidentBehavior] Emergency brake cap: {:.2f} (norm={:.2f})", own.maxSpeed,
                closeness);
}

void VehicleAccidentBehavior::TriggerAccident(VehicleController& watched) {
    // Set whatever the outcome: a collision outside the zone spends the mark too, though it makes
    // no wreck.
    hasTriggeredAccident = true;
    Log::InfoIf(debugLogs,
                "[VehicleAccidentBehavior] Setting Accident: self={} (prev={}, inCp={}) | target={} (prev={}, inCp={})",
                Name(), NameOf(_vehicleController->currentState), _vehicleController->isInCheckpoint, watched.Name(),
                NameOf(watched.currentState), watched.isInCheckpoint);
    if (Collision::Between(*_vehicleController, watched)) {
        Log::InfoIf(debugLogs, "[VehicleAccidentBehavior] Accident triggered between {} and {}", Name(),
                    watched.Name());
    } else {
        Log::InfoIf(
            debugLogs,
            "[VehicleAccidentBehavior] Accident blocked by Y restriction: self={}(y={:.2f}) target={}(y={:.2f})",
            Name(), Position().y, watched.Name(), watched.Position().y);
    }
}

void VehicleAccidentBehavior::OnDrawDebug(DebugShapes& shapes) {
    if (!willCauseAccident) return;
    // The same circle that FindVehicleAhead searches.
    shapes.Circle(SearchCentre(), detectionRadius, Colors::kRed);
    shapes.Box(Rect::Around(Position(), {0.2f, 0.2f}), Colors::kYellow);
}

void VehicleAccidentBehavior::Describe(Schema& schema) {
    schema.Field("willCauseAccident", willCauseAccident).Field("detectionRadius", detectionRadius);
    schema.Field("hasTriggeredAccident", hasTriggeredAccident).Field("isInCollision", isInCollision);
    schema.Field("checkInterval", checkInterval).Field("collisionDistance", collisionDistance);
    schema.Field("emergencyBrakeDistance", emergencyBrakeDistance).Field("pushForce", pushForce);
    schema.Field("debugLogs", debugLogs);
}

} // namespace Quillmere::Accidents
