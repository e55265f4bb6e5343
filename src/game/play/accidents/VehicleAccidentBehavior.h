#pragma once

#include "engine/scene/Component.h"
#include "game/play/vehicles/AccidentMarkHooks.h"

namespace Quillmere {
class VehicleController;
} // namespace Quillmere

namespace Quillmere::Accidents {

/// Marks a vehicle to cause an accident. Until the mark has fired, the vehicle's controller does not brake for the one
/// in front, and this component watches the nearest vehicle further up its lane ("ahead" here means a greater y): it
/// brakes when that one comes close, and crashes with it when it comes closer still.
class VehicleAccidentBehavior : public Component, public AccidentMarkHooks {
public:
    bool willCauseAccident = false;
    bool hasTriggeredAccident = false;
    /// A push is running.
    bool isInCollision = false;
    float detectionRadius = 2;
    float checkInterval = 0.1f;
    /// The least distance between centres that counts as a collision.
    float collisionDistance = 0.4f;
    float emergencyBrakeDistance = 1;
    /// The speed that a push brings both vehicles down to.
    float pushForce = 0.5f;
    bool debugLogs = false;

    /// Also re-arms a mark that has fired.
    void SetWillCauseAccident(bool willCause);
    bool WillCauseAccident() const override { return willCauseAccident; }
    bool HasTriggeredAccident() const override { return hasTriggeredAccident; }

    void Describe(Schema& schema) override;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDrawDebug(DebugShapes& shapes) override;

    void CheckForPotentialAccident();
    Vec2 SearchCentre() const { return Position() + Vec2{0, detectionRadius}; }
    Ref<VehicleController> FindVehicleAhead() const;
    float ComputeDynamicCollisionThreshold(const VehicleController& watched) const;
    void SuppressCheckpointForPair(Ref<VehicleController> watched, bool suppress) const;
    void StartEmergencyBraking(const VehicleController& watched, float distance) const;
    void TriggerAccident(VehicleController& watched);

    // The push that follows a collision.
    void StartCollisionPush(VehicleController& watched);
    /// A push needs no help from the checks: its routines keep it going.
    void ContinueCollisionPush() {}
    void EndCollisionPush();
    Routine GradualDeceleration();
    Routine PushVehicleAhead(Ref<VehicleController> watched);
    static Routine RestoreVehicleSpeed(Ref<VehicleController> vehicle, float topSpeed);
    float CalculateCollisionDeceleration(float speed) const;
    float CalculatePushSpeed(const VehicleController& watched) const;
    /// Marks this vehicle when a push has brought it up against its own watched one.
    void JoinChain();

    Ref<VehicleController> _vehicleController;
    float _nextCheckTime = 0;
};

} // namespace Quillmere::Accidents
