#pragma once

#include <vector>

#include "engine/physics/Collider.h"
#include "engine/render/Sprite.h"

namespace Quillmere {
class Body;
class VehicleController;
} // namespace Quillmere

namespace Quillmere::Accidents {

class AccidentController;

/// A tow truck: it comes up the road to a site's wrecks, hooks them, leaves the way it came and removes itself. The
/// wrecks are not joined to it; they follow at its speed.
class TowTruckController : public Component, public ContactListener {
public:
    float moveSpeed = 3;
    /// Over this last stretch it slows to `minSpeed`.
    float slowdownDistance = 2;
    float minSpeed = 0.5f;
    float hookTime = 1;
    float exitSpeed = 2;
    float vehicleWidth = 1;
    float vehicleHeight = 2;
    Sprite arrivingSprite;
    Sprite towingSprite;
    bool debugLogs = false;

    void Initialize(Ref<AccidentController> accident, Vec2 firstVehiclePosition);
    void AttachVehicles(std::vector<Ref<VehicleController>> vehicles);
    bool IsHooking() const { return _phase == Phase::Hooking; }
    bool HasArrived() const { return _phase != Phase::Approaching; }

    void Describe(Schema& schema) override;

private:
    enum class Phase { Approaching, Hooking, Exiting };

    void OnCreate() override;
    void OnUpdate() override;
    void OnContactBegin(Collider& other) override;
    void OnDrawDebug(DebugShapes& shapes) override;

    void FitToSize();
    /// False, and no change, without the sprite or a renderer.
    bool ShowSprite(const Sprite& sprite) const;
    void Approach();
    void Arrive();
    Routine HookAndLeave();
    bool IsOffScreen() const;

    Ref<Body> _body;
    Ref<AccidentController> _targetAccident;
    Vec2 _targetPosition;
    Phase _phase = Phase::Approaching;
    std::vector<Ref<VehicleController>> _attachedVehicles;
};

} // namespace Quillmere::Accidents
