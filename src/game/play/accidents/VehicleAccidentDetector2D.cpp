/*
 * Sorts the physics contacts of one vehicle into accidents and mere rubbing. Both contact
 * callbacks first resolve the collider through OtherVehicle, so the methods behind them can rely
 * on _self being set and on a real partner. A new contact goes to HandleContact, which lets
 * Collision decide. A lasting one goes there only if exactly one of the two is wrecked; if both
 * are free it ends in ApplyFriction.
 */
#include "game/play/accidents/VehicleAccidentDetector2D.h"

#include <algorithm>

#include "engine/Engine.h"
#include "game/play/accidents/AccidentManager.h"
#include "game/play/accidents/Collision.h"
#include "game/play/vehicles/VehicleController.h"

namespace Quillmere::Accidents {

void VehicleAccidentDetector2D::OnCreate() {
    _self = Get<VehicleController>();
    if (!_self) SetEnabled(false);
}

void VehicleAccidentDetector2D::OnContactBegin(Collider& collider) {
    if (const auto other = OtherVehicle(collider)) HandleContact(*other);
}

void VehicleAccidentDetector2D::OnContactStay(Collider& collider) {
    const auto other = OtherVehicle(collider);
    if (!other) return;
    if (_self->IsInAccidentState() != other->IsInAccidentState()) {
        // The contact began too far up the road to count. Left alone, the free vehicle would shove the wreck off the
        // screen.
        if (Collision::IsInZone(*_self) && Collision::IsInZone(*other)) HandleContact(*other);
    } else if (!_self->IsInAccidentState()) {
        // Two free vehicles rub; two wrecks are left alone.
        ApplyFriction(*other);
    }
}

Ref<VehicleController> VehicleAccidentDetector2D::OtherVehicle(const Collider& collider) const {
    const auto other = collider.Object().GetInParents<VehicleController>();
    // Comparing with _self drops contacts between two colliders of the same vehicle.
    if (!_self || !other || other == _self || Collision::IsUnderTow(*_self) || Collision::IsUnderTow(*other)) return {};
    return other;
}

void VehicleAccidentDetector2D::HandleContact(VehicleController& other) const {
    if (_self->Id() > other.Id()) return; // both vehicles hear of the contact, and the older one deals with it
    const auto manager = AccidentManager::Instance();
    if (manager && manager->IsVehicleInAccident(_self) && manager->IsVehicleInAccident(&other)) return;

    // Set before Between and whatever it answers, so a contact outside the zone also clears a flag
    // that an earlier one left.
    const bool counts = Collision::IsInZone(*_self) && Collision::IsInZone(other);
    _self->SetBypassCheckpoint(counts);
    other.SetBypassCheckpoint(counts);
    if (Collision::Between(*_self, other)) {
        Log::InfoIf(debugLogs, "[VehicleAccidentDetector2D] PHYSICS COLLISION -> Accident: {} <-> {}", Name(),
                    other.Name());
    } else {
        Log::InfoIf(debugLogs,
                    "[VehicleAccidentDetector2D] Accident blocked: {}(y={:.2f}) <-> {}(y={:.2f}) - Y restriction",
                    Name(), Position().y, other.Name(), other.Position().y);
    }
}

void VehicleAccidentDetector2D::ApplyFriction(VehicleController& other) const {
    const auto rub = [this](const VehicleController& obstacle, VehicleController& mover) {
        const bool stands = obstacle.isStopped || obstacle.currentSpeed <= stoppedSpeedThreshold;
        if (!stands || mover.currentSpeed <= stoppedSpeedThreshold) return false;
        // With a maxDeceleration of 8 and the default multiplier of 2.5, one call takes 20 times
        // the step length off the speed. The inner max keeps a negative maxDeceleration from
        // speeding the mover up.
        const float braking = frictionDecelMultiplier * std::max(0.0f, mover.maxDeceleration);
        mover.currentSpeed = std::max(0.0f, mover.currentSpeed - braking * FrameClock::kPhysicsStepSeconds);
        return true;
    };
    // The second order is tried only if the first braked nothing, so one call slows at most one of
    // the two.
    if (!rub(*_self, other)) rub(other, *_self);
}

void VehicleAccidentDetector2D::Describe(Schema& schema) {
    schema.Field("stoppedSpeedThreshold", stoppedSpeedThreshold)
        .Field("frictionDecelMultiplier", frictionDecelMultiplier);
    schema.Field("debugLogs", debugLogs);
}

} // namespace Quillmere::Accidents
