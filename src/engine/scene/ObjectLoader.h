#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Schema.h"

namespace Quillmere {

/// Turns authored objects into scene objects, in three passes: `Build` puts every object and component in place, then
/// `Finish` reads the fields, which may refer to any of them, and creates the components in authored order. If either
/// throws, what was built is destroyed again.
class ObjectLoader {
public:
    ObjectLoader() = default;
    ObjectLoader(const ObjectLoader&) = delete;
    ObjectLoader& operator=(const ObjectLoader&) = delete;
    ~ObjectLoader();

    /// An authored object with every "base" in it replaced by that template, overridden by the object's own values.
    static Json Expand(const Authored& object, int depth = 0);
    static std::string TemplatePath(std::string_view name);

    /// The JSON must be expanded, and must last until `Finish`.
    SceneObject& Build(const Authored& object, ObjectArg parent);
    /// Builds an object that stays outside the scene.
    SceneObject& BuildPrototype(const Authored& object);
    void Finish();

private:
    struct Unread {
        Component* component;
        Authored fields;
    };

    void Fill(SceneObject& object, const Authored& authored);
    void AddComponent(SceneObject& object, std::string_view type, Authored fields);

    std::vector<Ref<SceneObject>> _built;
    std::vector<Unread> _unread;
};

} // namespace Quillmere
