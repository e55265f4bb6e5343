#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <typeinfo>
#include <vector>

#include "engine/scene/Find.h"

namespace Quillmere {

/// Owns every object and component of a run, indexes them, and calls the components at their places in the frame. Game
/// code has no need of it: it is the engine's side of `SceneObject`, `Component` and the searches.
class Scene {
public:
    Scene();

    Entity* Resolve(EntityHandle handle) const;
    std::vector<SceneObject*>& Roots() { return _roots; }

    /// Takes ownership, and makes references to the entity work.
    void Adopt(Entity* entity);
    /// Ends references and subscriptions now; the memory goes in `FreeDestroyed`.
    void Retire(Entity& entity);
    void Index(Component& component);
    const ComponentIndex& BuildIndex(ComponentIndex::Matcher matches);
    static bool Admits(const Component& component, Search search);
    void QueueStart(Component& component) { _unstarted.emplace_back(&component); }

    void StartComponents();
    void StepComponents();
    void Update();
    void LateUpdate();
    void NotifyFocus(bool focused);
    void NotifyBackground(bool inBackground);
    void NotifyQuit();
    void DrawDebug(DebugShapes& shapes);

    enum class Keep { Nothing, LastingObjects };
    void DestroyObjects(Keep keep);
    void FreeDestroyed();

private:
    struct Slot {
        std::unique_ptr<Entity> entity;
        std::uint32_t generation = 0;
    };

    /// The components that get one per-frame callback.
    struct CallList {
        void (Component::*callback)();
        bool Component::* wanted;
        std::vector<Component*> members;
    };

    /// The indexes that take components of one class, as far as they have been tried.
    struct Membership {
        std::size_t indexesTried = 0;
        std::vector<ComponentIndex*> indexes;
    };

    static void Call(CallList& list);
    static void ForEachRunning(const std::function<void(Component&)>& call);

    std::vector<Slot> _slots;
    std::vector<std::uint32_t> _freeSlots;
    std::uint32_t _lastId = 0;
    std::vector<std::unique_ptr<Entity>> _destroyed;
    std::vector<SceneObject*> _roots;

    std::deque<ComponentIndex> _indexes; // the first holds every component
    std::map<const std::type_info*, Membership> _memberships;

    std::vector<Ref<Component>> _unstarted;
    CallList _steps{&Component::OnPhysicsStep, &Component::_wantsPhysicsStep, {}};
    CallList _updates{&Component::OnUpdate, &Component::_wantsUpdate, {}};
    CallList _lateUpdates{&Component::OnLateUpdate, &Component::_wantsLateUpdate, {}};
};

} // namespace Quillmere
