#pragma once

#include <memory>
#include <span>

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"

namespace Quillmere {

/// Steps the bodies and answers questions about the colliders. Queries see triggers too, and objects where they are
/// now. Their results are good until the next query.
class PhysicsWorld {
public:
    struct Hit {
        Collider* collider = nullptr;
        /// How far the circle travelled; 0 when it began in touch with the collider.
        float distance = 0;
    };

    PhysicsWorld();
    ~PhysicsWorld();

    /// Everything that a moving circle would touch, nearest first.
    std::span<const Hit> CastCircle(Vec2 origin, float radius, Vec2 direction, float distance,
                                    LayerMask layers = LayerMask::All());
    /// Everything that a circle overlaps, oldest first.
    std::span<Collider* const> OverlapCircle(Vec2 centre, float radius, LayerMask layers = LayerMask::All());

    /// For the frame loop: moves the bodies by one step and delivers the contacts.
    void Step();
    /// How far the frame is into the next step, from 0 to 1.
    float stepFraction = 0;

private:
    friend class Collider;
    struct Simulation;

    void Add(Collider& collider);
    void Remove(Collider& collider);

    std::unique_ptr<Simulation> _simulation;
};

PhysicsWorld& Physics();

} // namespace Quillmere
