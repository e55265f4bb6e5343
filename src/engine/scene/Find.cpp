/*
 * Searches the scene by walking the object tree from its roots, filtering what was collected and
 * sorting the matches by age. Requests about component indexes go straight to the scene.
 */
#include "engine/scene/Find.h"

#include <algorithm>

#include "engine/scene/Scene.h"

namespace Quillmere {

namespace {

void CollectObjects(const std::vector<SceneObject*>& objects, Search search, std::vector<Ref<SceneObject>>& found) {
    for (SceneObject* object : objects) {
        // This skips the whole subtree: an active-only search does not look below an inactive
        // object.
        if (!object->IsActive() && search == Search::ActiveOnly) continue;
        found.emplace_back(object);
        CollectObjects(object->Children(), search, found);
    }
}

template <class Test>
std::vector<Ref<SceneObject>> ObjectsWhere(Search search, Test test) {
    std::vector<Ref<SceneObject>> found;
    CollectObjects(Local<Scene>().Roots(), search, found);
    std::erase_if(found, [&](const Ref<SceneObject>& object) { return !test(*object); });
    // The walk gives parents before their children, which need not be the order of age.
    // Generations 7, 3, 9 become 3, 7, 9.
    std::ranges::sort(found, {}, [](const Ref<SceneObject>& object) { return object.Handle().generation; });
    return found;
}

} // namespace

const ComponentIndex& ComponentIndex::Build(Matcher matches) {
    return Local<Scene>().BuildIndex(matches);
}

bool ComponentIndex::Admits(const Component& component, Search search) {
    return Scene::Admits(component, search);
}

// When several objects share the name, the oldest is returned; when none has it, the reference is
// absent. The whole tree is walked either way.
Ref<SceneObject> FindObject(std::string_view name, Search search) {
    const auto found = ObjectsWhere(search, [&](const SceneObject& object) { return object.Name() == name; });
    return found.empty() ? nullptr : found.front();
}

std::vector<Ref<SceneObject>> FindObjectsWithTag(std::string_view tag, Search search) {
    return ObjectsWhere(search, [&](const SceneObject& object) { return object.tag == tag; });
}

std::vector<Ref<SceneObject>> AllObjects(Search search) {
    return ObjectsWhere(search, [](const SceneObject&) { return true; });
}

} // namespace Quillmere
