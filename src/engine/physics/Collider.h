#pragma once

#include "engine/scene/Component.h"

namespace Quillmere {

/// A shape that takes part in contacts and queries while it is running. It moves with the `Body` on its own object and
/// is fixed without one. Shapes are in the object's local units and stay axis-aligned; their fields may change any
/// time.
class Collider : public Component {
public:
    Vec2 offset;
    /// Reports contacts, but pushes nothing.
    bool isTrigger = false;

    /// The box around the shape, in the world.
    Rect Bounds() const;
    virtual bool IsRound() const = 0;

    void Describe(Schema& schema) override;

protected:
    virtual Vec2 WorldSize(Vec2 scale) const = 0;

    void OnEnable() override;
    void OnDisable() override;
};

class BoxCollider : public Collider {
public:
    Vec2 size{1, 1};

    bool IsRound() const override { return false; }
    void Describe(Schema& schema) override;

private:
    Vec2 WorldSize(Vec2 scale) const override { return size * scale; }
};

class CircleCollider : public Collider {
public:
    float radius = 0.5f;

    bool IsRound() const override { return true; }
    void Describe(Schema& schema) override;

private:
    Vec2 WorldSize(Vec2 scale) const override;
};

/// A component implements this to hear of its object's contacts, solid or trigger, after each physics step.
class ContactListener {
public:
    virtual void OnContactBegin(Collider& /*other*/) {}
    /// After every later step in which the two still touch.
    virtual void OnContactStay(Collider& /*other*/) {}

protected:
    ~ContactListener() = default;
};

} // namespace Quillmere
