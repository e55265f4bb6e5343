/*
 * Turns the local shapes of colliders into boxes in the world, and enters them in the physics
 * world for as long as they are enabled.
 */
#include "engine/physics/Collider.h"

#include <algorithm>

#include "engine/physics/Physics.h"
#include "engine/scene/Schema.h"

namespace Quillmere {

Rect Collider::Bounds() const {
    const Vec2 scale = Object().WorldScale();
    // A negative scale mirrors the offset, but the size needs absolute values to stay positive.
    return Rect::Around(Position() + offset * scale, WorldSize({std::abs(scale.x), std::abs(scale.y)}));
}

void Collider::Describe(Schema& schema) {
    schema.Field("offset", offset).Field("isTrigger", isTrigger);
}

void Collider::OnEnable() {
    Physics().Add(*this);
}

void Collider::OnDisable() {
    Physics().Remove(*this);
}

void BoxCollider::Describe(Schema& schema) {
    Collider::Describe(schema);
    schema.Field("size", size);
}

void CircleCollider::Describe(Schema& schema) {
    Collider::Describe(schema);
    schema.Field("radius", radius);
}

Vec2 CircleCollider::WorldSize(Vec2 scale) const {
    // A circle stays round under an uneven scale: radius 0.5 at scale (2, 3) gives a diameter of
    // 3.
    const float diameter = 2 * radius * std::max(scale.x, scale.y);
    return {diameter, diameter};
}

} // namespace Quillmere
