/*
 * Runs the frame loop of a vehicle: sense the road, choose a state from what was sensed, then turn
 * that state into a speed and write it to the body. Sensing is throttled, so the states and speeds
 * of the frames between rest on the last measured distances. The state is chosen anew each frame
 * unless the vehicle is wrecked or towed, and the speed moves towards a target at a limited rate.
 * Decisions about the line are shared with the checkpoint methods, which may change the state
 * during sensing.
 */
#include "game/play/vehicles/VehicleController.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/scene/DebugShapes.h"
#include "game/play/MatchState.h"
#include "game/play/vehicles/papers/VehicleData.h"

namespace Quillmere {

namespace {

/// Near the line the vehicle looks ahead at least this often.
constexpr float kCloseDetectionSeconds = 0.02f;
constexpr float kCloseDetectionDistance = 5;
/// The probe that looks ahead starts this far beyond the front, and is narrower than the vehicle.
constexpr float kProbeLead = 0.2f;
constexpr float kProbeShareOfWidth = 0.6f;
constexpr float kSmallestProbeRadius = 0.2f;

constexpr float kReactionSeconds = 0.2f;
constexpr float kBrakingReserve = 1.5f;
constexpr float kSmallestBuffer = 0.2f;
constexpr float kLargestBuffer = 2;
/// Free road is used up no faster than in this time.
constexpr float kClosingSeconds = 0.4f;
/// A difference in speed that a driver reacts to.
constexpr float kNoticeableSpeed = 0.5f;
constexpr float kFastestCreep = 0.35f;

} // namespace

void VehicleController::SetTargetWaypoint(Ref<SceneObject> waypoint) {
    targetWaypoint = waypoint;
    if (waypoint) direction = (waypoint->Position() - Position()).Normalized();
}

void VehicleController::SetInitialSpeed(float speed) {
    currentSpeed = speed;
    isMoving = true;
    isStopped = false;
}

void VehicleController::Decelerate() {
    ChangeSpeed(0, maxDeceleration);
}

// Reaction path, braking path and a fixed reserve. With a `maxDeceleration` of 8, a speed of 5
// gives 1 + 1.56 + 1.5, about 4.06 units; at rest the reserve of 1.5 remains.
float VehicleController::BrakingDistanceAt(float speed) const {
    return kReactionSeconds * speed + speed * speed / (2 * maxDeceleration) + kBrakingReserve;
}

void VehicleController::Describe(Schema& schema) {
    schema.Field("spawnProbability", spawnProbability).Field("checkpointWaitDuration", checkpointWaitDuration);
    schema.Field("minCheckpointWait", minCheckpointWait).Field("maxCheckpointWait", maxCheckpointWait);
    schema.Field("maxSpeed", maxSpeed).Field("acceleration", acceleration).Field("maxDeceleration", maxDeceleration);
    schema.Field("vehicleDetectionRange", vehicleDetectionRange).Field("raycastUpdateInterval", raycastUpdateInterval);
    schema.Field("safeDistance", safeDistance).Field("checkpointStoppingDistance", checkpointStoppingDistance);
    schema.Field("checkpointActivationMultiplier", checkpointActivationMultiplier);
    schema.Field("randomMarginMin", randomMarginMin).Field("randomMarginMax", randomMarginMax);
    schema.Field("resumeBoostMultiplier", resumeBoostMultiplier).Field("resumeBoostDuration", resumeBoostDuration);
}

void VehicleController::OnCreate() {
    _body = Get<Body>();
    _collider = Get<BoxCollider>();
    if (!_body) Log::Error("[VC] {} no tiene un cuerpo físico", Name());
}

// The margin is drawn once per vehicle and enters both `Gap` and `StopDistance`, so vehicles
// differ in spacing but each stays consistent with itself.
void VehicleController::OnStart() {
    _randomMargin = Rng().Range(randomMarginMin, randomMarginMax);
    GetOrAdd<VehicleData>()->IssuePapers();
}

void VehicleController::OnUpdate() {
    if (MatchState::IsPaused()) return;
    if (!IsCrashedOrTowed()) {
        Sense();
        UpdateState();
    }
    // A wreck still comes here, so that its zero speed reaches the body.
    Move();
}

void VehicleController::OnDrawDebug(DebugShapes& shapes) {
    shapes.Line(Position(), Position() + direction * vehicleDetectionRange, Colors::kBlue);
    shapes.Circle(Position(), Gap(), Colors::kRed);
    shapes.Circle(Position(), CalculateBrakingDistance(), Colors::kYellow);
    if (vehicleAhead) shapes.Line(Position(), vehicleAhead->Position(), Colors::kMagenta);
    if (!isNearCheckpoint) return;
    shapes.Circle(checkpointPosition, BrakingZone(), Colors::kCyan);
    shapes.Circle(checkpointPosition, StopDistance(), Colors::kGreen);
}

void VehicleController::Sense() {
    // At a speed of 5, an interval of 0.1 s lets the vehicle cover 0.5 units unseen, more than the
    // whole stopping distance; 0.02 s cuts that to 0.1.
    const bool close = isNearCheckpoint || distanceToCheckpoint < kCloseDetectionDistance;
    const float interval = close ? std::min(raycastUpdateInterval, kCloseDetectionSeconds) : raycastUpdateInterval;
    if (Clock().Now() - _lastRaycastTime < interval) return;
    DetectVehicleAhead();
    DetectCheckpoint();
    _lastRaycastTime = Clock().Now();
}

void VehicleController::DetectVehicleAhead() {
    if (!_collider) return;
    const Vec2 size = _collider->Bounds().Size();
    // A vehicle 1 wide probes with a radius of 0.3, which leaves the neighbouring lanes out; one
    // 0.6 wide would get 0.18 and is raised to 0.2.
    const float radius = std::max(size.x / 2 * kProbeShareOfWidth, kSmallestProbeRadius);
    const Vec2 origin = Position() + direction * (size.y / 2 + kProbeLead);

    // Cleared before the cast, since an empty road yields no hit and would otherwise leave the old
    // leader in place.
    vehicleAhead = nullptr;
    distanceToVehicleAhead = kFarAway;
    for (const PhysicsWorld::Hit& hit : Physics().CastCircle(origin, radius, direction, vehicleDetectionRange)) {
        const auto other = hit.collider->Object().GetInParents<VehicleController>();
        // Colliders without a vehicle and the vehicle's own are passed over. The first hit left is
        // taken as the leader, so the order of the hits matters.
        if (!other || other == this) continue;
        vehicleAhead = other;
        distanceToVehicleAhead = hit.distance;
        return;
    }
}

void VehicleController::UpdateState() {
    // Neither kind stops at the line. An emergency vehicle still keeps its distance to the one
    // ahead, while a bypassing one does not even do that.
    if (bypassCheckpoint || IsSpecialVehicle()) {
        currentState = vehicleAhead && !bypassCheckpoint ? VehicleState::Following : VehicleState::Moving;
        isStopped = isInCheckpoint = false;
        return;
    }
    isStopped = isInCheckpoint;
    if (isInCheckpoint) {
        currentState = VehicleState::InCheckpoint;
        return;
    }

    const bool approaching = isNearCheckpoint && !hasCompletedCheckpoint;
    if (vehicleAhead) {
        currentState = ShouldIgnoreBrakingForAccident() ? VehicleState::Moving : VehicleState::Following;
    } else {
        currentState = approaching ? VehicleState::ApproachingCheckpoint : VehicleState::Moving;
    }
    // With a margin of 0.15 the stop distance is 0.45 and the activation distance 0.585. A
    // follower may stop too, so a queue ahead does not keep it from being inspected.
    const bool atLine = IsHeadingForCheckpoint() && distanceToCheckpoint <= ActivationDistance();
    if ((vehicleAhead || approaching) && atLine) StopAtCheckpoint();
}

void VehicleController::Move() {
    const float boost = Clock().Now() < _resumeBoostEndTime ? resumeBoostMultiplier : 1;
    switch (currentState) {
        case VehicleState::Moving: ChangeSpeed(maxSpeed, acceleration * boost); break;
        case VehicleState::Following: Follow(); break;
        case VehicleState::ApproachingCheckpoint: ApproachCheckpoint(); break;
        case VehicleState::Stopping: Decelerate(); break;
        case VehicleState::Stopped: currentSpeed = 0; break;
        case VehicleState::InCheckpoint: HandleCheckpointState(); break;
        case VehicleState::Accident:
            currentSpeed = 0;
            isStopped = true;
            isMoving = false;
            break;
        // Returns before the velocity is written, because `FollowTowTruck` sets it on its own and
        // would be overruled here.
        case VehicleState::BeingTowed: return;
    }
    if (_body) _body->velocity = direction.Normalized() * currentSpeed;
}

void VehicleController::ChangeSpeed(float target, float ratePerSecond) {
    currentSpeed = MoveTowards(currentSpeed, target, ratePerSecond * Clock().Delta());
}

// Steers by the free road, which is what remains after the gap and a buffer that grows with speed:
// 0.2 units at rest, 1 at a speed of 5, never more than 2.
void VehicleController::Follow() {
    if (!vehicleAhead) return;
    const float buffer = Clamp(kReactionSeconds * currentSpeed, kSmallestBuffer, kLargestBuffer);
    const float freeRoad = distanceToVehicleAhead - (Gap() + buffer);
    const float target = FollowingTarget(freeRoad);
    ChangeSpeed(target, FollowingRate(target, freeRoad));

    // Standing just short of the line, it would never be inspected: it creeps up as far as it safely can.
    const bool shortOfLine = distanceToCheckpoint <= BrakingZone() && distanceToCheckpoint > ActivationDistance();
    if (IsHeadingForCheckpoint() && shortOfLine && target <= 0.01f && distanceToVehicleAhead > 0.85f * safeDistance) {
        // A second change in the same frame, which works against the braking just applied. With
        // the default speeds it creeps at no more than 0.35.
        ChangeSpeed(std::min(0.4f * maxSpeed, kFastestCreep), acceleration / 2);
    }
}

// The lowest of up to three limits wins. By distance, the speed falls from full at the braking
// distance to 0 at the gap. By leader, a speed ahead of 2 with 0.4 free allows 2 + 0.4 / 0.4 = 3,
// but without free road only 1.5. Near the line, the distance to it counts as well.
float VehicleController::FollowingTarget(float freeRoad) const {
    const float speedAhead = vehicleAhead->currentSpeed;
    const float byDistance = maxSpeed * InverseLerp(Gap(), CalculateBrakingDistance(), distanceToVehicleAhead);
    const float byLeader =
        freeRoad > 0 ? speedAhead + freeRoad / kClosingSeconds : std::max(speedAhead - kNoticeableSpeed, 0.0f);
    const float target = std::min(byDistance, byLeader);
    if (!IsHeadingForCheckpoint() || distanceToCheckpoint > BrakingZone()) return target;

    constexpr float kLineCurve = 0.7f;
    // An exponent below 1 keeps the speed up until late: halfway through the zone about 0.62 of
    // `maxSpeed` is allowed, not 0.5.
    return std::min(target,
                    maxSpeed * std::pow(InverseLerp(StopDistance(), BrakingZone(), distanceToCheckpoint), kLineCurve));
}

// It speeds up gently, at 1.2 by default, and uses the full 2 only when the leader is clearly
// faster and well ahead. It brakes at 12, or at 36 once it is too close or closing in fast on
// little road.
float VehicleController::FollowingRate(float target, float freeRoad) const {
    const float closingSpeed = currentSpeed - vehicleAhead->currentSpeed;
    if (target > currentSpeed) {
        const bool leaderPullsAway = -closingSpeed > kNoticeableSpeed && freeRoad > safeDistance;
        return leaderPullsAway ? acceleration : 0.6f * acceleration;
    }
    const bool tooClose =
        distanceToVehicleAhead <= 0.9f * Gap() || (closingSpeed > kNoticeableSpeed && freeRoad < safeDistance);
    return 1.5f * maxDeceleration * (tooClose ? 3.0f : 1.0f);
}

} // namespace Quillmere
