/*
 * Builds templates from JSON and makes copies of them. `Load` and `FromCode` both go through
 * `FromJson`, which expands the JSON, builds a prototype and registers the shared data. `Spawn`
 * builds each copy from the stored JSON and not from the prototype, so `AmendCopies`, which edits
 * that JSON, changes later copies but neither the prototype nor earlier ones.
 */
#include "engine/scene/Template.h"

#include <map>

#include "engine/core/Local.h"
#include "engine/scene/Assets.h"
#include "engine/scene/ObjectLoader.h"

namespace Quillmere {

// `byName` holds real handles, so a loaded template stays alive as long as the library. `all`
// holds weak ones, so a template made directly by `FromJson` or `FromCode` goes away with its last
// handle.
struct Template::Library {
    std::map<std::string, Template, std::less<>> byName;
    std::vector<std::weak_ptr<Data>> all;
};

struct Template::Data {
    std::string path;
    Json object;
    Ref<SceneObject> prototype;
    std::function<void(SceneObject&)> equip;
};

Template Template::Load(std::string_view name) {
    auto& loaded = Local<Library>().byName;
    if (const auto found = loaded.find(name); found != loaded.end()) return found->second;
    // The right side of an assignment is evaluated first, so when `FromJson` throws, no empty
    // template is left under this name.
    return loaded[std::string(name)] = FromJson(name, Assets().ReadJson(ObjectLoader::TemplatePath(name)));
}

Template Template::FromJson(std::string_view name, const Json& object) {
    Template made;
    made._data = std::make_shared<Data>();
    Data& data = *made._data;
    data.path = ObjectLoader::TemplatePath(name);
    data.object = ObjectLoader::Expand({object, data.path});
    // Without a name of its own, "props/Lamp" is called "Lamp". When there is no slash, `rfind`
    // gives `npos`, which wraps to 0 when 1 is added, so the whole name is used.
    if (!object.Find("name")) data.object.Set("name", name.substr(name.rfind('/') + 1));

    // Building the prototype also finds every mistake now, rather than at the first copy.
    ObjectLoader loader;
    data.prototype = &loader.BuildPrototype({data.object, data.path});
    loader.Finish();
    auto& all = Local<Library>().all;
    // Dropping dead entries at each addition keeps the list from growing with templates that come
    // and go. The others keep their order, on which `Loaded` relies. Registration comes after
    // `Finish`, so a template that fails to build is never listed.
    std::erase_if(all, [](const std::weak_ptr<Data>& entry) { return entry.expired(); });
    all.push_back(made._data);
    return made;
}

Template Template::FromCode(std::string_view name, std::function<void(SceneObject&)> equip) {
    Template made = FromJson(name, Json::Object());
    // The prototype is equipped here, after `FromJson` has finished building it. The function is
    // stored only then, for `Spawn` to use on each copy.
    equip(made.Prototype());
    made._data->equip = std::move(equip);
    return made;
}

std::vector<Template> Template::Loaded() {
    std::vector<Template> loaded;
    for (const std::weak_ptr<Data>& entry : Local<Library>().all) {
        if (!entry.expired()) loaded.emplace_back()._data = entry.lock();
    }
    return loaded;
}

Ref<SceneObject> Template::Spawn(Vec2 position, ObjectArg parent) const {
    if (!_data) Entity::ThrowAbsent();
    ObjectLoader loader;
    const Ref<SceneObject> copy = &loader.Build({_data->object, _data->path}, parent);
    // Position and equipment come before `Finish`, so that the last stage of loading finds the
    // copy in its place and complete.
    copy->SetPosition(position);
    if (_data->equip) _data->equip(*copy);
    loader.Finish();
    return copy;
}

// The change reaches all handles that share this data. Fields are replaced whole, not merged
// deeper: {"speed": 1, "size": 2} amended with {"speed": 5} becomes {"speed": 5, "size": 2}.
void Template::AmendCopies(std::string_view componentType, const Json& fields) const {
    if (!_data) Entity::ThrowAbsent();
    Json components = _data->object["components"];
    Json component = Json::Object(components[componentType].GetMembers());
    for (const auto& [name, value] : fields.GetMembers()) component.Set(name, value);
    components.Set(componentType, std::move(component));
    _data->object.Set("components", std::move(components));
}

SceneObject& Template::Prototype() const {
    if (!_data) Entity::ThrowAbsent();
    return *_data->prototype;
}

void Read(const Authored& in, Template& out) {
    // Looking for the file first puts the error at the field that names the template. Mistakes
    // inside the template are still reported by `Load`.
    if (!in.value.IsNull() && !Assets().Locate(ObjectLoader::TemplatePath(in.Text()))) {
        in.Fail("no template \"" + in.Text() + "\"");
    }
    out = in.value.IsNull() ? Template() : Template::Load(in.Text());
}

} // namespace Quillmere
