#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "engine/core/Owner.h"

namespace Quillmere {

struct ComponentIndex;

/// Names a slot of the run's entity table. No two entities of the process share a generation, so a handle kept from an
/// earlier run names nothing in a later one.
struct EntityHandle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
};

/// What scene objects and components have in common: they can be referred to, and they can own subscriptions.
class Entity : public Owner {
public:
    virtual ~Entity() = default;

    /// Unique within a run, and counted from 1 in each, so that a run's ids do not depend on the runs before it; a
    /// younger entity has a greater one.
    int Id() const { return _id; }
    /// False from the moment it is destroyed, although its memory stays until the end of the frame.
    bool IsAlive() const { return _alive; }
    EntityHandle Handle() const { return _handle; }

    static Entity* Resolve(EntityHandle handle);
    [[noreturn]] static void ThrowAbsent();

private:
    friend class Scene;

    EntityHandle _handle;
    int _id = 0;
    bool _alive = false;
};

/// A reference to a scene object, a component or an interface of a component. It reads as absent once its target is
/// destroyed, and absent references are equal. Following an absent one throws, which ends that callback but not the
/// game.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U* target) {
        if (const auto* entity = dynamic_cast<const Entity*>(target)) Aim(*entity, target);
    }
    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : _handle(other.Handle()), _target(other.Get()) {}

    /// Null when absent. The pointer is good until the end of the frame; keep the `Ref`.
    T* Get() const { return Entity::Resolve(_handle) ? _target : nullptr; }
    T& operator*() const {
        T* target = Get();
        if (!target) Entity::ThrowAbsent();
        return *target;
    }
    T* operator->() const { return &**this; }
    explicit operator bool() const { return Entity::Resolve(_handle) != nullptr; }
    EntityHandle Handle() const { return _handle; }

    friend bool operator==(const Ref& a, const Ref& b) {
        return Entity::Resolve(a._handle) == Entity::Resolve(b._handle);
    }

private:
    friend struct ComponentIndex;

    /// For a search, which holds the target as an entity already and casts it once. Nobody else may pair the two: a
    /// target that is not the entity would be followed for as long as the entity lives.
    Ref(const Entity& entity, T* target) { Aim(entity, target); }

    void Aim(const Entity& entity, T* target) {
        _handle = entity.Handle();
        _target = target;
    }

    EntityHandle _handle;
    /// Good while the handle resolves, since no generation is given twice in a process; it spares an interface a cast
    /// at each use.
    T* _target = nullptr;
};

template <class T>
Ref(T*) -> Ref<T>;

} // namespace Quillmere
