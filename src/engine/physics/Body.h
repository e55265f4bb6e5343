#pragma once

#include "engine/core/Names.h"
#include "engine/scene/Component.h"

namespace Quillmere {

/// Moves its object by a velocity, one physics step at a time. The world is seen from above, so there is no gravity,
/// damping or spin. Dynamic bodies push each other; a kinematic one gives way to nothing. Setting the object's position
/// moves the body there.
class Body : public Component {
public:
    enum class Type { Dynamic, Kinematic };
    friend constexpr auto EnumNames(Type) { return std::array{"Dynamic", "Kinematic"}; }

    Type type = Type::Dynamic;
    /// World units a second.
    Vec2 velocity;

    /// How far from its position to draw the object, so that it moves evenly between steps.
    Vec2 DrawOffset() const;

    void Describe(Schema& schema) override;

private:
    friend class PhysicsWorld;

    Vec2 _lastStep;
};

} // namespace Quillmere
