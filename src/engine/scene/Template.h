#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace Quillmere {

class Json;
struct Authored;

/// An authored object from which copies are made. The handle is cheap to copy, and tests as false when it is empty.
class Template {
public:
    Template() = default;
    /// Loads "templates/<name>.json", once for each run. Throws `AssetError`.
    static Template Load(std::string_view name);
    /// A template described in code, in the same form as a file.
    static Template FromJson(std::string_view name, const Json& object);
    /// A template for what no file can describe, such as a generated sprite: `equip` is given the bare prototype, and
    /// later each bare copy. It should take components with `GetOrAdd`, since amendments may have put them there.
    static Template FromCode(std::string_view name, std::function<void(SceneObject&)> equip);
    /// Those of every kind that exist in this run, oldest first.
    static std::vector<Template> Loaded();

    explicit operator bool() const { return _data != nullptr; }
    bool operator==(const Template&) const = default;

    /// Makes a copy at a world position. Its components are created inside this call.
    Ref<SceneObject> Spawn(Vec2 position, ObjectArg parent = {}) const;
    /// Lays fields over one component of the copies made from now on, adding the component if they lack it.
    void AmendCopies(std::string_view componentType, const Json& fields) const;

    /// The object as authored, to read settings from. It is outside the scene: never active, created or found.
    SceneObject& Prototype() const;
    const std::string& Name() const { return Prototype().Name(); }
    template <class T>
    Ref<T> Get() const {
        return Prototype().Get<T>();
    }

private:
    struct Data;
    struct Library;

    std::shared_ptr<Data> _data;
};

/// Authored as the template's name.
void Read(const Authored& in, Template& out);

} // namespace Quillmere
