#pragma once

#include <string_view>

#include "engine/scene/SceneObject.h"

namespace Quillmere {

/// The `T` of the child at a path below a panel; absent when there is no such child, or it has none.
template <class T>
Ref<T> PartAt(ObjectArg panel, std::string_view path) {
    const Ref<SceneObject> child = panel->FindChild(path);
    return child ? child->Get<T>() : nullptr;
}

} // namespace Quillmere
