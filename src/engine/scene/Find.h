#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Local.h"
#include "engine/scene/Component.h"

// Searches of the scene. Those by type or interface use an index, and are cheap enough for every frame. All of them
// give the oldest match first.

namespace Quillmere {

/// The components that match one type, oldest first, kept up to date by the scene.
struct ComponentIndex {
    using Matcher = bool (*)(Component*);

    Matcher matches = nullptr;
    /// May still hold components that were destroyed in this frame.
    std::vector<Component*> members;

    static const ComponentIndex& Build(Matcher matches);
    static bool Admits(const Component& component, Search search);

    template <class T>
    static const ComponentIndex& Of() {
        struct Cached {
            const ComponentIndex& index = Build([](Component* c) { return dynamic_cast<T*>(c) != nullptr; });
        };
        return Local<Cached>().index;
    }

    /// The first member of `T`'s index that the search admits and for which `test(T&)` holds.
    template <class T, class Test>
    static Ref<T> First(Test& test, Search search) {
        const std::vector<Component*>& members = Of<T>().members;
        // By position, and only those there at the outset: the test may add components.
        for (std::size_t i = 0, count = members.size(); i < count; ++i) {
            if (!Admits(*members[i], search)) continue;
            T& candidate = Cast<T>(*members[i]);
            if (test(candidate)) return Ref<T>(*members[i], &candidate);
        }
        return {};
    }

private:
    template <class T>
    static T& Cast(Component& member) {
        if constexpr (std::is_base_of_v<Component, T>) {
            return static_cast<T&>(member);
        } else {
            return dynamic_cast<T&>(member);
        }
    }
};

/// The first `T` for which `test(T&)` holds.
template <class T, class Test>
Ref<T> FindIf(Test&& test, Search search = Search::ActiveOnly) {
    return ComponentIndex::First<T>(test, search);
}

template <class T>
Ref<T> Find(Search search = Search::ActiveOnly) {
    return FindIf<T>([](T&) { return true; }, search);
}

/// Calls `visit(T&)` for every match without allocating. It may create and destroy objects.
template <class T, class Visit>
void ForEach(Visit&& visit, Search search = Search::ActiveOnly) {
    FindIf<T>([&](T& match) { return visit(match), false; }, search);
}

template <class T>
std::vector<Ref<T>> FindAll(Search search = Search::ActiveOnly) {
    std::vector<Ref<T>> found;
    ForEach<T>([&](T& match) { found.emplace_back(&match); }, search);
    return found;
}

/// The scene's first `T`, made on a new object when there is none.
template <class T>
Ref<T> FindOrCreate(std::string_view objectName = TypeName<T>()) {
    const Ref<T> existing = Find<T>();
    return existing ? existing : CreateObjectWith<T>(objectName);
}

/// These walk every object: keep them out of per-frame code.
Ref<SceneObject> FindObject(std::string_view name, Search search = Search::ActiveOnly);
std::vector<Ref<SceneObject>> FindObjectsWithTag(std::string_view tag, Search search = Search::ActiveOnly);
std::vector<Ref<SceneObject>> AllObjects(Search search = Search::ActiveOnly);

} // namespace Quillmere
