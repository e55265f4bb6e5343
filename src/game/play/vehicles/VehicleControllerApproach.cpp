// How a vehicle senses the checkpoint line and brakes for it.

#include <algorithm>

#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "game/play/vehicles/EmergencyPassHooks.h"
#include "game/play/vehicles/RoadHooks.h"
#include "game/play/vehicles/VehicleController.h"

namespace Quillmere {

namespace {

constexpr float kSensingRange = 30;
constexpr float kShortestBrakingZone = 1.2f;

// Heights of the vehicle's front above the line.
constexpr float kAlwaysNear = 0.5f;
constexpr float kLastChanceToStop = 0.2f;
constexpr float kEmergencyPass = 0.1f;
constexpr float kCrossed = -0.05f;
constexpr float kSlippedPast = -0.2f;

} // namespace

// Follows the current speed, unlike the assigned zone. At a speed of 5 and a deceleration of 8 the
// room is 2.06 and this gives 1.75; a slow vehicle gets the floor of 1.2.
float VehicleController::CalculateDynamicCheckpointBrakingZone() const {
    return std::max(RoomToBrake() * 0.85f, kShortestBrakingZone);
}

void VehicleController::AssignCheckpointBrakingZone() {
    hasCheckpointBrakingZone = true;
    _myCheckpointBrakingZone = std::max(RoomToBrake(), kShortestBrakingZone);
}

float VehicleController::RoomToBrake() const {
    constexpr float kReactionSeconds = 0.08f;
    constexpr float kReserve = 0.1f;
    return kReactionSeconds * currentSpeed + currentSpeed * currentSpeed / (2 * maxDeceleration) + kReserve;
}

float VehicleController::BrakingZone() const {
    return std::max(_myCheckpointBrakingZone, CalculateDynamicCheckpointBrakingZone());
}

void VehicleController::DetectCheckpoint() {
    const auto road = Find<RoadHooks>();
    const std::optional<Vec2> line = road ? road->CheckpointPositionFor(*this) : std::nullopt;
    if (!line) return;
    checkpointPosition = *line;
    if (!_collider) return;

    // Positive before the line and negative beyond it, for a vehicle that drives down. At y 3, 2
    // long, facing (0, -1) with the line at y 1, it is 3 - 1 - 1 = 1.
    const float frontAboveLine = Position().y + _collider->Bounds().Height() / 2 * direction.y - checkpointPosition.y;
    if (!IsSpecialVehicle() && frontAboveLine > kCrossed) return NearLine(frontAboveLine);

    // Forgetting the line here makes `IsHeadingForCheckpoint` false, so that following no longer
    // brakes for a line that lies behind.
    isNearCheckpoint = hasCheckpointBrakingZone = false;
    distanceToCheckpoint = kFarAway;
    IsSpecialVehicle() ? PassAsEmergency(frontAboveLine) : PastLine(frontAboveLine);
}

void VehicleController::PassAsEmergency(float frontAboveLine) {
    // Detection repeats, so the completed flag makes the pass count once.
    if (frontAboveLine > kEmergencyPass || hasCompletedCheckpoint) return;
    Log::Info("[VC] {} cruzó el checkpoint en emergencia", Name());
    hasCompletedCheckpoint = hasCrossedCheckpointLine = true;
    if (const auto ownTimer = Get<EmergencyPassHooks>()) return ownTimer->OnSuccessfulPass();
    Log::Warning("🚨 [VC] No se encontró VehicleSpecialTimer para vehículo de emergencia {}", Name());
}

void VehicleController::NearLine(float frontAboveLine) {
    distanceToCheckpoint = std::abs(frontAboveLine);
    if (distanceToCheckpoint <= kSensingRange) {
        hasCheckpointBrakingZone = true;
        _myCheckpointBrakingZone = BrakingZone(); // it never shrinks
    }
    // A vehicle that has already been released can still be near; whoever acts on this must check
    // `hasCompletedCheckpoint` too.
    isNearCheckpoint = hasCheckpointBrakingZone && distanceToCheckpoint <= _myCheckpointBrakingZone;

    if (distanceToCheckpoint > kAlwaysNear || hasCompletedCheckpoint || isInCheckpoint) return;
    isNearCheckpoint = true;
    // Catches a vehicle that is still in `Moving` this close, before `UpdateState` has had a
    // chance to let it brake.
    if (distanceToCheckpoint <= kLastChanceToStop && currentState == VehicleState::Moving) StopAtCheckpoint();
}

// Between 0.05 and 0.2 past the line nothing is forced yet. A follower is exempt for as long as it
// follows, and is held once it moves freely again.
void VehicleController::PastLine(float frontAboveLine) {
    hasCrossedCheckpointLine = true;
    const bool exempt =
        isInCheckpoint || hasCompletedCheckpoint || bypassCheckpoint || currentState == VehicleState::Following;
    if (!exempt && frontAboveLine < kSlippedPast) ForceEnterCheckpointAfterPass();
}

// The target speed falls along a curve from the edge of the braking zone to the stop distance, and
// is halved close to the line.
void VehicleController::ApproachCheckpoint() {
    if (!hasCheckpointBrakingZone) return;
    constexpr float kCurve = 0.6f;
    constexpr float kArrivalSlack = 0.05f;
    float target = maxSpeed * std::pow(InverseLerp(StopDistance(), BrakingZone(), distanceToCheckpoint), kCurve);
    if (distanceToCheckpoint <= 1.5f * StopDistance()) target /= 2;
    // Looks one frame ahead so as not to overshoot. At a speed of 5 and a frame of 0.02 s, with an
    // activation distance of 0.585, the target becomes 0 from 0.735 units out.
    if (distanceToCheckpoint - currentSpeed * Clock().Delta() <= ActivationDistance() + kArrivalSlack) target = 0;
    ChangeSpeed(target, target < currentSpeed ? 1.2f * maxDeceleration : maxDeceleration);

    // It must never stall short of the line.
    constexpr float kStallSpeed = 0.3f;
    constexpr float kCrawlAtLine = 1;
    constexpr float kCrawlBeforeLine = 0.8f;
    // This state therefore never ends at rest: the vehicle rolls on until `StopAtCheckpoint`
    // changes the state.
    if (currentSpeed < kStallSpeed && distanceToCheckpoint <= ActivationDistance()) currentSpeed = kCrawlAtLine;
    if (currentSpeed <= 0) currentSpeed = kCrawlBeforeLine;
}

} // namespace Quillmere
