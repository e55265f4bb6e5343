/*
 * Keeps entities in slots found by index and generation, and calls components from lists sorted by
 * update order. Adopt fills a slot, Index enters a component in the search indexes, and
 * StartComponents moves queued components into the call lists. Retire empties the slot at once,
 * but the memory stays until FreeDestroyed, so plain pointers in the indexes and lists can still
 * be read in between. FreeDestroyed must therefore not run during a walk over them.
 */
#include "engine/scene/Scene.h"

#include <algorithm>
#include <atomic>
#include <limits>
#include <stdexcept>

#include "engine/core/Log.h"

namespace Quillmere {

namespace {

/// The one count that the whole process shares. A handle is a plain value that may be kept from one run into the next,
/// so no run may give a generation that an earlier run gave; the ids that the game sees count from each run's start.
std::uint32_t NextGeneration() {
    static std::atomic<std::uint64_t> last = 0; // far beyond reach of wrapping around; only its first 2^32 are given
    const std::uint64_t generation = ++last;
    // The count starts at 1, so generation 0 can stand for no entity. Past 4294967295 the wider
    // counter keeps climbing, so later calls throw too.
    if (generation > std::numeric_limits<std::uint32_t>::max()) {
        throw std::length_error("The process has made as many objects and components as a handle can tell apart");
    }
    return static_cast<std::uint32_t>(generation);
}

} // namespace

Entity* Entity::Resolve(EntityHandle handle) {
    const Scene* scene = handle.generation == 0 ? nullptr : FindLocal<Scene>();
    return scene ? scene->Resolve(handle) : nullptr;
}

void Entity::ThrowAbsent() {
    throw std::logic_error("A reference to a missing or destroyed object was followed");
}

Scene::Scene() {
    _indexes.push_back({[](Component*) { return true; }, {}});
}

// Retire sets a slot's generation back to 0 and Adopt gives a new one, so handle {5, 12} finds
// nothing once its entity has left slot 5, even if generation 13 sits there now.
Entity* Scene::Resolve(EntityHandle handle) const {
    const bool current = handle.index < _slots.size() && _slots[handle.index].generation == handle.generation;
    return current ? _slots[handle.index].entity.get() : nullptr;
}

// Ownership is taken first, so a throw from NextGeneration frees the entity. With three slots and
// none free, index 3 goes on the free list, slot 3 is added, and the entity takes it.
void Scene::Adopt(Entity* entity) {
    std::unique_ptr<Entity> owned(entity);
    const std::uint32_t generation = NextGeneration();
    if (_freeSlots.empty()) {
        _freeSlots.push_back(static_cast<std::uint32_t>(_slots.size()));
        _slots.emplace_back();
    }
    entity->_handle = {_freeSlots.back(), generation};
    entity->_id = static_cast<int>(++_lastId);
    entity->_alive = true;
    _freeSlots.pop_back();
    _slots[entity->_handle.index] = {std::move(owned), generation};
}

void Scene::Retire(Entity& entity) {
    // A second call must do nothing, or the index would enter the free list twice and two entities
    // would get one slot.
    if (!std::exchange(entity._alive, false)) return;
    entity.EndOwnership();
    _destroyed.push_back(std::exchange(_slots[entity._handle.index], {}).entity);
    _freeSlots.push_back(entity._handle.index);
}

void Scene::Index(Component& component) {
    Membership& membership = _memberships[&typeid(component)];
    // Matching is done once per class and index. If a class was tried on three indexes and a
    // fourth was built since, only the fourth is tested. The kept pointers stay good because a
    // deque does not move its elements when it grows at the end.
    for (; membership.indexesTried < _indexes.size(); ++membership.indexesTried) {
        ComponentIndex& index = _indexes[membership.indexesTried];
        if (index.matches(&component)) membership.indexes.push_back(&index);
    }
    for (ComponentIndex* index : membership.indexes) index->members.push_back(&component);
}

const ComponentIndex& Scene::BuildIndex(ComponentIndex::Matcher matches) {
    ComponentIndex& index = _indexes.emplace_back(ComponentIndex{matches, {}});
    std::ranges::copy_if(_indexes.front().members, std::back_inserter(index.members), matches);
    return index;
}

bool Scene::Admits(const Component& component, Search search) {
    if (component._dying || component._object->_dying) return false;
    return search == Search::IncludeInactive || component._object->_activeInHierarchy;
}

void Scene::StartComponents() {
    // By position: a component that starts may create others, which then start too.
    for (std::size_t i = 0; i < _unstarted.size(); ++i) {
        Component* component = _unstarted[i].Get();
        // The test stops before the exchange for a component that is not running, so that one
        // leaves the queue without counting as started.
        if (!component || !component->_running || std::exchange(component->_started, true)) continue;
        // It joins all three lists, and Call later drops it where its flag says it is not wanted.
        // Equal orders keep their starting order: a new 0 among 0, 0, 5 goes third.
        for (CallList* list : {&_steps, &_updates, &_lateUpdates}) {
            const auto place =
                std::ranges::upper_bound(list->members, component->UpdateOrder(), {}, &Component::UpdateOrder);
            list->members.insert(place, component);
        }
        Guarded([&] { component->OnStart(); });
    }
    _unstarted.clear();
}

void Scene::Call(CallList& list) {
    for (Component* component : list.members) {
        if (component->_running) Guarded([&] { (component->*list.callback)(); });
    }
    std::erase_if(list.members, [&](const Component* component) { return !(component->*list.wanted); });
}

void Scene::StepComponents() {
    Call(_steps);
}

void Scene::Update() {
    Call(_updates);
}

void Scene::LateUpdate() {
    Call(_lateUpdates);
}

void Scene::ForEachRunning(const std::function<void(Component&)>& call) {
    ForEach<Component>([&](Component& component) {
        if (component._running) Guarded([&] { call(component); });
    });
}

void Scene::NotifyFocus(bool focused) {
    ForEachRunning([=](Component& component) { component.OnFocusChanged(focused); });
}

void Scene::NotifyBackground(bool inBackground) {
    ForEachRunning([=](Component& component) { component.OnBackgroundChanged(inBackground); });
}

void Scene::NotifyQuit() {
    ForEachRunning([](Component& component) { component.OnQuit(); });
}

void Scene::DrawDebug(DebugShapes& shapes) {
    ForEachRunning([&](Component& component) { component.OnDrawDebug(shapes); });
}

void Scene::DestroyObjects(Keep keep) {
    // The scene's own objects go before the lasting ones, which they may still call on their way out.
    const auto destroyAll = [this](bool lastingToo) {
        // Destroy edits the root list, so the walk needs a copy. A Ref in it turns empty if an
        // earlier object's end took that one along.
        const std::vector<Ref<SceneObject>> roots(_roots.begin(), _roots.end());
        for (const Ref<SceneObject>& root : roots) {
            if (root && (lastingToo || !root->_keptAcrossScenes)) root->Destroy();
        }
    };
    destroyAll(false);
    destroyAll(keep == Keep::Nothing); // also takes what was made meanwhile
}

void Scene::FreeDestroyed() {
    if (_destroyed.empty()) return;
    const auto isGone = [](const Component* component) { return !component->IsAlive(); };
    for (ComponentIndex& index : _indexes) std::erase_if(index.members, isGone);
    for (CallList* list : {&_steps, &_updates, &_lateUpdates}) std::erase_if(list->members, isGone);
    // Destructors run when this local goes, after the purge above has read the dead components'
    // flags and dropped the pointers to them.
    const auto freed = std::exchange(_destroyed, {});
}

} // namespace Quillmere
