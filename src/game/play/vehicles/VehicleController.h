#pragma once

#include <limits>
#include <string_view>

#include "engine/core/Json.h"
#include "engine/core/Names.h"
#include "engine/scene/Component.h"

namespace Quillmere {

class Body;
class BoxCollider;

/// Drives one vehicle down its lane: it follows the vehicle ahead, stops at the checkpoint line and waits there until
/// it is released or its time runs out. It never removes itself. Distances are world units, and times game seconds.
class VehicleController : public Component {
public:
    enum class VehicleState {
        Moving,
        Following,
        ApproachingCheckpoint,
        Stopping,
        Stopped,
        InCheckpoint,
        Accident,
        BeingTowed
    };
    friend constexpr auto EnumNames(VehicleState) {
        return std::array{"Moving",   "Following", "ApproachingCheckpoint", "Stopping", "Stopped", "InCheckpoint",
                          "Accident", "BeingTowed"};
    }

    /// The distance to something that is not there.
    static constexpr float kFarAway = std::numeric_limits<float>::max();
    /// No accident happens from this height up, where the player cannot see the road.
    static constexpr float kAccidentFreeFromY = 7;

    /// The template's weight when the spawner draws one.
    float spawnProbability = 1;
    float minCheckpointWait = 1;
    float maxCheckpointWait = 3;
    float maxSpeed = 5;
    float acceleration = 2;
    float maxDeceleration = 8;
    float vehicleDetectionRange = 15;
    float raycastUpdateInterval = 0.1f;
    float safeDistance = 0.33f;
    float checkpointStoppingDistance = 0.3f;
    float checkpointActivationMultiplier = 1.3f;
    float randomMarginMin = 0.1f;
    float randomMarginMax = 0.2f;
    float resumeBoostMultiplier = 1.5f;
    float resumeBoostDuration = 0.6f;

    VehicleState currentState = VehicleState::Moving;
    int currentLane = -1;
    Vec2 direction{0, -1};
    Ref<SceneObject> targetWaypoint;
    float currentSpeed = 0;
    bool isMoving = true;
    /// Held at the checkpoint or by an accident.
    bool isStopped = false;
    Ref<VehicleController> vehicleAhead;
    float distanceToVehicleAhead = kFarAway;
    bool isActivatedAsSpecial = false;
    /// Drives through the checkpoint without being inspected.
    bool bypassCheckpoint = false;

    bool isNearCheckpoint = false;
    bool isInCheckpoint = false;
    /// Released, timed out or passed as an emergency: it will not stop at the line again.
    bool hasCompletedCheckpoint = false;
    bool hasCrossedCheckpointLine = false;
    bool hasCheckpointBrakingZone = false;
    /// From its front to the line.
    float distanceToCheckpoint = kFarAway;
    Vec2 checkpointPosition;
    /// When its wait began, and how long it lasts.
    float checkpointWaitTime = 0;
    float checkpointWaitDuration = 3;

    void SetDirection(float x, float y) { direction = Vec2{x, y}.Normalized(); }
    void SetTargetWaypoint(Ref<SceneObject> waypoint);
    void SetInitialSpeed(float speed);
    void Decelerate();
    float CalculateBrakingDistance() const { return BrakingDistanceAt(currentSpeed); }
    /// At this speed it begins to brake this far short of a vehicle that stands ahead.
    float BrakingDistanceAt(float speed) const;

    void StopAtCheckpoint();
    /// The player has decided: the vehicle drives off with a short boost.
    void ResumeFromCheckpoint();
    /// Holds a vehicle that slipped past the line, where it is.
    void ForceEnterCheckpointAfterPass();
    void StartCheckpointTimer();
    void CancelCheckpointTimer() { _checkpointTimer.Stop(); }
    void ForceRestartCheckpointTimer(float seconds);
    /// The seconds left of its wait, at least 0.
    float RemainingWait() const;
    float CalculateDynamicCheckpointBrakingZone() const;
    void AssignCheckpointBrakingZone();

    void ActivateAsEmergency();
    /// An emergency vehicle on duty, as opposed to one that merely could be.
    bool IsSpecialVehicle() const;

    void SetBypassCheckpoint(bool bypass);
    bool ShouldIgnoreBrakingForAccident() const;
    /// Stops the vehicle for good. False, and no change, out of sight; `Accidents::Collision::Wreck` also outlines it.
    bool EnterAccidentState();
    void ClearAccidentStateForTowTruck();
    void ClearAccidentState() { ClearAccidentStateForTowTruck(); }
    bool IsInAccidentState() const { return currentState == VehicleState::Accident; }
    bool IsCrashedOrTowed() const { return IsInAccidentState() || currentState == VehicleState::BeingTowed; }
    void StartTowTruckMovement(float speed);

    void Describe(Schema& schema) override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDrawDebug(DebugShapes& shapes) override;

    void Sense();
    void DetectVehicleAhead();
    void UpdateState();
    void Move();
    void ChangeSpeed(float target, float ratePerSecond);
    void Follow();
    float FollowingTarget(float freeRoad) const;
    float FollowingRate(float target, float freeRoad) const;
    /// The gap that it keeps to the vehicle ahead.
    float Gap() const { return safeDistance + _randomMargin; }

    void DetectCheckpoint();
    void PassAsEmergency(float frontAboveLine);
    void NearLine(float frontAboveLine);
    void PastLine(float frontAboveLine);
    void ApproachCheckpoint();
    bool IsHeadingForCheckpoint() const { return hasCheckpointBrakingZone && !hasCompletedCheckpoint; }
    float StopDistance() const { return checkpointStoppingDistance + _randomMargin; }
    float ActivationDistance() const { return StopDistance() * checkpointActivationMultiplier; }
    float BrakingZone() const;
    float RoomToBrake() const;

    bool MayStopAtCheckpoint() const;
    void EnterCheckpoint();
    void LeaveCheckpoint();
    void HandleCheckpointState();
    void MaintainCheckpointStop();
    Routine WaitAtCheckpoint();
    void TimeOut();
    static void ShowCheckpointTimeoutPopup();
    /// Adds the vehicle's infraction and the mode to an event.
    void TrackCheckpointEvent(std::string_view name, Json::Members payload) const;
    float ElapsedWait() const;

    Routine FollowTowTruck(float speed);

    Ref<Body> _body;
    Ref<BoxCollider> _collider;
    float _randomMargin = 0;
    float _lastRaycastTime = 0;
    float _resumeBoostEndTime = -1;
    float _myCheckpointBrakingZone = 0;
    RoutineHandle _checkpointTimer;
};

} // namespace Quillmere
