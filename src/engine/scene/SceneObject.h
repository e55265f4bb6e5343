#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Ref.h"

namespace Quillmere {

class Component;
class SceneObject;

/// Whether a search also looks at objects that are not active.
enum class Search { ActiveOnly, IncludeInactive };

/// A parameter that takes a scene object in any form: the object or one of its components, by reference, pointer or
/// `Ref`.
class ObjectArg {
public:
    ObjectArg() = default;
    ObjectArg(std::nullptr_t) {}
    template <class T>
        requires std::is_base_of_v<Entity, T>
    ObjectArg(T* target) {
        if constexpr (std::is_same_v<T, SceneObject>) {
            _object = target;
        } else if (target) {
            _object = &target->Object();
        }
    }
    template <class T>
        requires std::is_base_of_v<Entity, T>
    ObjectArg(T& target) : ObjectArg(&target) {}
    template <class T>
    ObjectArg(const Ref<T>& target) : ObjectArg(target.Get()) {}

    SceneObject* Get() const { return _object; }
    SceneObject* operator->() const {
        if (!_object) Entity::ThrowAbsent();
        return _object;
    }
    explicit operator bool() const { return _object != nullptr; }

private:
    SceneObject* _object = nullptr;
};

/// A named node of the scene with a transform, ordered children and components. The scene owns it; hold a `Ref`.
class SceneObject final : public Entity {
public:
    /// A new active object, last among its parent's children and on its layer.
    static Ref<SceneObject> Create(std::string_view name, ObjectArg parent = {});
    ~SceneObject() override;

    /// Destroys the object, its components and its children, at once.
    void Destroy();
    /// Makes the object top-level, and it and everything below it outlive scene changes.
    void KeepAcrossScenes();

    const std::string& Name() const { return _name; }
    void SetName(std::string_view name) { _name = name; }
    /// The names from the top of the hierarchy down to this object, joined by "/".
    std::string Path() const;
    std::string tag;
    Layer layer = Layer::Default;

    /// The object's own switch.
    bool IsActive() const { return _active; }
    /// The object and all its ancestors are active.
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);
    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }

    Ref<SceneObject> Parent() const { return _parent; }
    /// Becomes the parent's last child, or a top-level object, keeping its local transform.
    void SetParent(ObjectArg parent);
    /// Not safe against changes: walk a copy to destroy or move children.
    const std::vector<SceneObject*>& Children() const { return _children; }
    void DestroyChildren();
    /// The child at a path such as "Viewport/Content", active or not. ".." goes up.
    Ref<SceneObject> FindChild(std::string_view path) const;
    /// The first object of that name at any depth below this one, active or not.
    Ref<SceneObject> FindDescendant(std::string_view name) const;
    /// True for `ancestor` itself too.
    bool IsInside(ObjectArg ancestor) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    /// Later siblings are drawn over earlier ones.
    void BringToFront();
    void SendToBack() { SetSiblingIndex(0); }

    Vec2 localPosition;
    /// Degrees, anticlockwise.
    float localRotation = 0;
    Vec2 localScale{1, 1};
    Vec2 Position() const;
    void SetPosition(Vec2 worldPosition);
    Vec2 WorldScale() const;
    Affine LocalToWorld() const;

    /// Adds a component. On an active object it is created inside this call.
    template <class T>
    Ref<T> Add() {
        return Add<T>([](T&) {});
    }
    /// Adds a component and lets `setUp` fill its fields before it is created.
    template <class T, class SetUp>
    Ref<T> Add(SetUp&& setUp) {
        T* component = new T();
        Attach(component);
        const Ref<T> added = component;
        setUp(*component);
        Activate(*component);
        return added;
    }
    /// Adds a component whose type is known only at run time.
    Ref<Component> Add(std::unique_ptr<Component> component);
    template <class T>
    Ref<T> GetOrAdd() {
        const Ref<T> existing = Get<T>();
        return existing ? existing : Add<T>();
    }

    /// The first component of a type or interface on this object.
    template <class T>
    Ref<T> Get() const {
        for (Component* component : _components) {
            if (T* match = dynamic_cast<T*>(component)) return match;
        }
        return {};
    }
    /// On this object or the nearest ancestor that has one.
    template <class T>
    Ref<T> GetInParents() const {
        const Ref<T> own = Get<T>();
        return own || !_parent ? own : _parent->GetInParents<T>();
    }
    /// On this object or below it, depth first. `ActiveOnly` passes over children that are switched off.
    template <class T>
    Ref<T> GetInChildren(Search search = Search::ActiveOnly) const {
        if (const Ref<T> own = Get<T>()) return own;
        for (const SceneObject* child : _children) {
            if (!child->_active && search == Search::ActiveOnly) continue;
            if (const Ref<T> found = child->GetInChildren<T>(search)) return found;
        }
        return {};
    }
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Search search = Search::ActiveOnly) const {
        std::vector<Ref<T>> found;
        Collect(found, search);
        return found;
    }
    /// Not safe against changes.
    const std::vector<Component*>& Components() const { return _components; }

private:
    friend class Component;
    friend class ObjectLoader;
    friend class Scene;

    SceneObject() = default;

    template <class T>
    void Collect(std::vector<Ref<T>>& found, Search search) const {
        for (Component* component : _components) {
            if (T* match = dynamic_cast<T*>(component)) found.emplace_back(match);
        }
        for (const SceneObject* child : _children) {
            if (child->_active || search == Search::IncludeInactive) child->Collect(found, search);
        }
    }

    /// Hands a new component to the scene, without creating it yet.
    void Attach(Component* component);
    static void Activate(Component& component);
    std::vector<SceneObject*>& Siblings() const;
    void Unlink();
    void UpdateActivity();
    void MarkActivity(std::vector<Component*>& affected);
    void MarkDying(std::vector<SceneObject*>& marked);
    void CollectComponents(std::vector<Component*>& components) const;
    void NotifyHierarchyChanged();

    std::string _name;
    SceneObject* _parent = nullptr;
    std::vector<SceneObject*> _children;
    std::vector<Component*> _components;
    bool _active = true;
    bool _activeInHierarchy = true;
    bool _keptAcrossScenes = false;
    bool _prototype = false;
    bool _dying = false;
};

/// A new object that carries one component and, unless told otherwise, is named after it.
template <class T>
Ref<T> CreateObjectWith(std::string_view name = TypeName<T>(), ObjectArg parent = {}) {
    return SceneObject::Create(name, parent)->Add<T>();
}

} // namespace Quillmere
