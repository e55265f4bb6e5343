#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"

namespace Quillmere {

class DebugShapes;
class Schema;

/// One piece of a scene object's behaviour or look. A constructor only sets fields: the component's life begins with
/// `OnCreate`, the first time its object is active in the hierarchy. An exception that leaves a callback is logged.
class Component : public Entity {
public:
    SceneObject& Object() const { return *_object; }

    // Shorthands for the component's object.
    const std::string& Name() const { return _object->Name(); }
    Vec2 Position() const { return _object->Position(); }
    void Show() const { _object->SetActive(true); }
    void Hide() const { _object->SetActive(false); }
    template <class T>
    Ref<T> Get() const {
        return _object->Get<T>();
    }
    template <class T>
    Ref<T> GetOrAdd() const {
        return _object->GetOrAdd<T>();
    }

    bool IsEnabled() const { return _enabled; }
    /// A disabled component gets no updates; its routines go on.
    void SetEnabled(bool enabled);
    /// Enabled, created, and on an object that is active in the hierarchy.
    bool IsRunning() const { return _running; }

    /// Removes this component alone; `Object().Destroy()` removes the whole object.
    void Destroy();

    /// Starts a routine that belongs to this component. On an inactive object nothing starts.
    RoutineHandle Run(Routine routine);
    /// Makes one call after a wait: `After(Seconds(2), [this] { Hide(); })`.
    RoutineHandle After(Wait wait, std::function<void()> call);
    void StopRoutines();

    /// Declares the authored fields and the debug commands. It must do nothing else.
    virtual void Describe(Schema& /*schema*/) {}

protected:
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first update.
    virtual void OnStart() {}
    /// The default takes the component off the update list, so an override must not call it. The same holds below.
    virtual void OnUpdate() { _wantsUpdate = false; }
    virtual void OnLateUpdate() { _wantsLateUpdate = false; }
    /// Before each physics step.
    virtual void OnPhysicsStep() { _wantsPhysicsStep = false; }
    virtual void OnDisable() {}
    /// Only for a component that was created. References to it and to its object still hold during the call.
    virtual void OnDestroy() {}

    virtual void OnFocusChanged(bool /*focused*/) {}
    /// The application went to the background, or came back.
    virtual void OnBackgroundChanged(bool /*inBackground*/) {}
    virtual void OnQuit() {}
    /// The object's parent, activity or components changed, or its children did. Also sent before creation.
    virtual void OnHierarchyChanged() {}
    /// Called each drawn frame while the debug overlay is on.
    virtual void OnDrawDebug(DebugShapes& /*shapes*/) {}

    /// Lower values are updated first; among equals, the one that started first.
    virtual int UpdateOrder() const { return 0; }

private:
    friend class Scene;
    friend class SceneObject;

    /// Brings the component in line with its switch and its object, calling what is due.
    void Refresh();
    /// Makes the last calls of its life.
    void End();

    SceneObject* _object = nullptr;
    bool _enabled = true;
    bool _created = false;
    bool _running = false;
    bool _started = false;
    bool _dying = false;
    bool _hasRoutines = false;
    bool _wantsUpdate = true;
    bool _wantsLateUpdate = true;
    bool _wantsPhysicsStep = true;
};

} // namespace Quillmere
