/*
 * Maintains the object tree, its activity flags and its destruction, and tells components about
 * changes. A link has two sides, the parent pointer and the entry in the parent's child list or
 * the scene's roots, and Siblings picks the list from the pointer. Changes to a branch first mark
 * all of it and gather the components, then call them, so that no component sees a half-changed
 * branch. Positions are worked out from the parent chain on each request.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/scene/Scene.h"

namespace Quillmere {

Ref<SceneObject> SceneObject::Create(std::string_view name, ObjectArg parent) {
    // Checked before the allocation, so a throw leaves nothing behind. Below an inactive parent
    // the new object is switched on itself but inactive in the hierarchy.
    if (parent && parent->_dying) ThrowAbsent();
    auto* object = new SceneObject();
    Local<Scene>().Adopt(object);
    object->_name = name;
    if (parent) {
        object->_parent = parent.Get();
        object->layer = parent->layer;
        object->_activeInHierarchy = parent->_activeInHierarchy;
        object->_prototype = parent->_prototype;
    }
    object->Siblings().push_back(object);
    if (parent) parent->NotifyHierarchyChanged();
    return object;
}

SceneObject::~SceneObject() = default;

void SceneObject::Destroy() {
    if (_dying) return;
    // Everything is out of the searches' sight before the first component hears of its end, and can be reached by
    // reference until the last has.
    std::vector<SceneObject*> objects;
    // Marking freezes the branch: Create and SetParent refuse a dying parent, and SetParent and
    // Destroy return at once on a dying object. The gathered list therefore stays complete while
    // components end.
    MarkDying(objects);
    std::vector<Component*> components;
    CollectComponents(components);
    for (Component* component : components) component->End();

    // Comes after the components have ended, so that they can still reach the parent.
    Unlink();
    for (SceneObject* object : objects) {
        for (Component* component : std::exchange(object->_components, {})) Local<Scene>().Retire(*component);
        object->_children.clear();
        object->_parent = nullptr;
        Local<Scene>().Retire(*object);
    }
}

void SceneObject::KeepAcrossScenes() {
    if (_parent) SetParent(nullptr);
    _keptAcrossScenes = true;
}

std::string SceneObject::Path() const {
    return _parent ? _parent->Path() + "/" + _name : _name;
}

void SceneObject::SetActive(bool active) {
    // The switch is stored first, and the rest is skipped if it already had this value.
    if (std::exchange(_active, active) == active || _dying) return;
    if (_parent) _parent->NotifyHierarchyChanged();
    NotifyHierarchyChanged();
    UpdateActivity();
}

void SceneObject::SetParent(ObjectArg parent) {
    if (_dying) return;
    if (parent && parent->_dying) ThrowAbsent();
    // IsInside is true for the object itself, so this also refuses an object as its own parent.
    // All checks precede Unlink, so a throw leaves the tree as it was.
    if (parent && parent->IsInside(this)) throw std::logic_error("\"" + _name + "\" cannot be put inside itself");
    Unlink();
    _parent = parent.Get();
    Siblings().push_back(this);
    if (_parent) _parent->NotifyHierarchyChanged();
    NotifyHierarchyChanged();
    UpdateActivity();
}

void SceneObject::DestroyChildren() {
    // Walks a copy because each Destroy removes the child from the list. A child already destroyed
    // by a sibling's end is still in memory, and its dying flag makes the call return.
    for (SceneObject* child : std::vector(_children)) child->Destroy();
}

Ref<SceneObject> SceneObject::FindChild(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    // "Viewport/Content" looks for "Viewport" here and hands "Content" on to it. A child really
    // named ".." wins over the parent, and ".." on a top-level object finds nothing.
    const auto child = std::ranges::find(_children, name, &SceneObject::_name);
    SceneObject* next = child != _children.end() ? *child : (name == ".." ? _parent : nullptr);
    return next && slash != std::string_view::npos ? next->FindChild(path.substr(slash + 1)) : next;
}

Ref<SceneObject> SceneObject::FindDescendant(std::string_view name) const {
    for (SceneObject* child : _children) {
        if (child->_name == name) return child;
        if (const Ref<SceneObject> found = child->FindDescendant(name)) return found;
    }
    return {};
}

bool SceneObject::IsInside(ObjectArg ancestor) const {
    return this == ancestor.Get() || (_parent && _parent->IsInside(ancestor));
}

int SceneObject::SiblingIndex() const {
    return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void SceneObject::SetSiblingIndex(int index) {
    std::vector<SceneObject*>& siblings = Siblings();
    if (std::erase(siblings, this) == 0) return;
    // The index counts places after the removal: moving A to 1 in A, B, C gives B, A, C.
    // BringToFront passes 3 there, which is clamped to 2, the end.
    siblings.insert(siblings.begin() + std::clamp(index, 0, Count(siblings)), this);
    if (_parent) _parent->NotifyHierarchyChanged();
}

void SceneObject::BringToFront() {
    SetSiblingIndex(Count(Siblings()));
}

Vec2 SceneObject::Position() const {
    return _parent ? _parent->LocalToWorld().Apply(localPosition) : localPosition;
}

void SceneObject::SetPosition(Vec2 worldPosition) {
    // The local position is in the parent's space. Under an unrotated parent at (10, 0) with scale
    // 2, world (16, 0) is stored as (3, 0).
    localPosition = _parent ? _parent->LocalToWorld().Inverse().Apply(worldPosition) : worldPosition;
}

Vec2 SceneObject::WorldScale() const {
    return _parent ? _parent->WorldScale() * localScale : localScale;
}

Affine SceneObject::LocalToWorld() const {
    const Affine own = Affine::From(localPosition, localRotation, localScale);
    // The object's own transform applies first, then the parent's, so the factors cannot be
    // swapped.
    return _parent ? _parent->LocalToWorld() * own : own;
}

Ref<Component> SceneObject::Add(std::unique_ptr<Component> component) {
    Component* added = component.release();
    Attach(added);
    Activate(*added);
    return added;
}

void SceneObject::Attach(Component* component) {
    auto& scene = Local<Scene>();
    scene.Adopt(component);
    component->_object = this;
    _components.push_back(component);
    if (!IsAlive()) {
        component->Destroy();
        return;
    }
    // Components of a prototype stay out of the indexes, so searches through them do not find
    // them.
    if (!_prototype) scene.Index(*component);
    NotifyHierarchyChanged();
}

void SceneObject::Activate(Component& component) {
    component.Refresh();
}

std::vector<SceneObject*>& SceneObject::Siblings() const {
    return _parent ? _parent->_children : Local<Scene>().Roots();
}

void SceneObject::Unlink() {
    // Must come before the parent pointer is cleared, since Siblings reads it. Afterwards the
    // object is in no list, and the caller has to link it again or retire it.
    std::erase(Siblings(), this);
    if (SceneObject* parent = std::exchange(_parent, nullptr)) parent->NotifyHierarchyChanged();
}

void SceneObject::UpdateActivity() {
    // The whole branch is switched before any component hears of it.
    std::vector<Component*> affected;
    MarkActivity(affected);
    for (Component* component : affected) Guarded([&] { component->OnHierarchyChanged(); });
    for (Component* component : affected) component->Refresh();
}

void SceneObject::MarkActivity(std::vector<Component*>& affected) {
    const bool active = _active && !_prototype && (!_parent || _parent->_activeInHierarchy);
    // Objects below depend on this one only through this flag, so if it is unchanged the branch is
    // left alone. Switching off a child of an inactive parent thus affects no component.
    if (std::exchange(_activeInHierarchy, active) == active) return;
    affected.insert(affected.end(), _components.begin(), _components.end());
    for (SceneObject* child : _children) child->MarkActivity(affected);
}

void SceneObject::MarkDying(std::vector<SceneObject*>& marked) {
    _dying = true;
    marked.push_back(this);
    for (SceneObject* child : _children) child->MarkDying(marked);
}

void SceneObject::CollectComponents(std::vector<Component*>& components) const {
    components.insert(components.end(), _components.begin(), _components.end());
    for (const SceneObject* child : _children) child->CollectComponents(components);
}

// Tells this object's own components, not those of its children.
void SceneObject::NotifyHierarchyChanged() {
    // By position: a component may add another.
    for (std::size_t i = 0; i < _components.size(); ++i) {
        Guarded([&] { _components[i]->OnHierarchyChanged(); });
    }
}

} // namespace Quillmere
