/*
 * Calls a component's life callbacks by comparing the state it should have with the state recorded
 * in its flags. Switching and destruction both lead to `Refresh`, which records each change before
 * making the call.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"

namespace Quillmere {

namespace {

// Both parameters are taken by value, so that the coroutine's frame keeps them after the caller
// has returned.
Routine CallAfter(Wait wait, std::function<void()> call) {
    co_await wait;
    call();
}

} // namespace

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    // Before creation only the switch is recorded, since a refresh could call `OnCreate`.
    if (_created) Refresh();
}

void Component::Destroy() {
    if (_dying) return;
    End();
    std::erase(_object->_components, this);
    Local<Scene>().Retire(*this);
    if (!_object->_dying) _object->NotifyHierarchyChanged();
}

RoutineHandle Component::Run(Routine routine) {
    if (!Scene::Admits(*this, Search::ActiveOnly)) return {};
    _hasRoutines = true;
    return Local<Scheduler>().Start(*this, std::move(routine));
}

RoutineHandle Component::After(Wait wait, std::function<void()> call) {
    return Run(CallAfter(wait, std::move(call)));
}

void Component::StopRoutines() {
    if (std::exchange(_hasRoutines, false)) Local<Scheduler>().StopAllOf(*this);
}

void Component::Refresh() {
    // Asked anew at each use, because `OnCreate` may change the answer.
    const auto isActive = [this] { return Scene::Admits(*this, Search::ActiveOnly); };
    if (!isActive()) StopRoutines();
    if (isActive() && !std::exchange(_created, true)) Guarded([this] { OnCreate(); });

    const bool shouldRun = _enabled && isActive();
    // `_running` changes before the callback, so an `OnEnable` that disables its own component
    // gets its `OnDisable` from the nested refresh.
    if (std::exchange(_running, shouldRun) == shouldRun) return;
    if (shouldRun && !_started) Local<Scene>().QueueStart(*this);
    Guarded([&] { shouldRun ? OnEnable() : OnDisable(); });
}

void Component::End() {
    if (std::exchange(_dying, true)) return;
    Refresh();
    if (_created) Guarded([this] { OnDestroy(); });
}

} // namespace Quillmere
