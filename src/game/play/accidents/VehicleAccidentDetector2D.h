#pragma once

#include "engine/physics/Collider.h"

namespace Quillmere {
class VehicleController;
} // namespace Quillmere

namespace Quillmere::Accidents {

/// On every vehicle: turns a contact with another into an accident, and slows one that presses against a stopped one.
class VehicleAccidentDetector2D : public Component, public ContactListener {
public:
    float stoppedSpeedThreshold = 0.05f;
    /// A multiple of the moving vehicle's hardest braking.
    float frictionDecelMultiplier = 2.5f;
    bool debugLogs = false;

    void Describe(Schema& schema) override;

private:
    void OnCreate() override;
    void OnContactBegin(Collider& collider) override;
    void OnContactStay(Collider& collider) override;

    /// Absent unless the collider is another vehicle's and neither of the two is under tow.
    Ref<VehicleController> OtherVehicle(const Collider& collider) const;
    void HandleContact(VehicleController& other) const;
    void ApplyFriction(VehicleController& other) const;

    Ref<VehicleController> _self;
};

} // namespace Quillmere::Accidents
