/*
 * Tells where to draw a body between physics steps and names its fields to the schema.
 */
#include "engine/physics/Body.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Schema.h"

namespace Quillmere {

Vec2 Body::DrawOffset() const {
    // With a fraction of 0.25 the object is drawn three quarters of its last step behind.
    return _lastStep * (Physics().stepFraction - 1);
}

void Body::Describe(Schema& schema) {
    schema.Field("type", type).Field("velocity", velocity);
}

} // namespace Quillmere
