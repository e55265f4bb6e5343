/*
 * Resolves templates in authored JSON and builds scene objects from the result. `Expand` works on
 * JSON alone and creates nothing in the scene. Building then goes down the tree, reading each
 * object's own fields at once but queueing those of its components. `Finish` reads that queue when
 * the whole tree stands, and activates the components last. Until then `_built` lists what the
 * destructor has to destroy.
 */
#include "engine/scene/ObjectLoader.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/core/Local.h"
#include "engine/scene/Assets.h"
#include "engine/scene/ComponentRegistry.h"

namespace Quillmere {

namespace {

// A level of children and a step to a base each count as one, so a template that includes itself
// ends in an error instead of endless recursion.
constexpr int kDeepestNesting = 16;

/// A number for both axes, or a pair.
struct Scale {
    Vec2& value;
};

// An authored 2 becomes {2, 2}; anything that is not a number is left to the reader for pairs.
void Read(const Authored& in, Scale& out) {
    if (const auto both = in.value.AsFloat()) {
        out.value = {*both, *both};
    } else {
        Read(in, out.value);
    }
}

/// A value that is read later, where it stands.
struct Deferred {};
// Reads nothing, but declaring such a field makes its name known, so `RejectUnknownFields` lets it
// pass.
void Read(const Authored& /*in*/, Deferred& /*out*/) {}

Json Override(Json base, const Json& changes);

// Children are matched by name: a match is merged where it stands, the rest are appended. [A, B]
// changed by [B, C] gives [A, merged B, C].
Json OverrideChildren(Json::Items children, const Json::Items& changes) {
    // Only inherited children are searched, so two added ones with the same name both stay.
    const auto inherited = static_cast<std::ptrdiff_t>(children.size());
    for (const Json& change : changes) {
        // Computed again for each change, since `push_back` may move the storage.
        const auto end = children.begin() + inherited;
        const auto same =
            std::find_if(children.begin(), end, [&](const Json& c) { return c["name"] == change["name"]; });
        if (same == end) {
            children.push_back(change);
        } else {
            *same = Override(*same, change);
        }
    }
    return Json::Array(std::move(children));
}

// Objects merge key by key, and other values are replaced whole, lists included, except for
// "children". {"a": 1, "b": 2} changed by {"b": 3} gives {"a": 1, "b": 3}.
Json Override(Json base, const Json& changes) {
    if (!base.IsObject() || !changes.IsObject()) return changes;
    for (const auto& [key, change] : changes.GetMembers()) {
        const bool isChildren = key == "children" && change.IsArray();
        base.Set(key,
                 isChildren ? OverrideChildren(base[key].GetItems(), change.GetItems()) : Override(base[key], change));
    }
    return base;
}

} // namespace

ObjectLoader::~ObjectLoader() {
    for (const Ref<SceneObject>& object : _built) {
        // The check skips objects that are already gone, for instance along with a parent
        // destroyed earlier in this loop.
        if (object) object->Destroy();
    }
}

std::string ObjectLoader::TemplatePath(std::string_view name) {
    return fmt::format("templates/{}.json", name);
}

Json ObjectLoader::Expand(const Authored& object, int depth) {
    if (!object.value.IsObject()) object.Fail("expected an object");
    if (depth > kDeepestNesting) object.Fail("templates are nested too deeply, or include each other");

    Json expanded = object.value;
    if (object.value["children"].IsArray()) {
        Json children = Json::Array();
        for (const Json& child : object.value["children"].GetItems()) {
            children.Append(Expand(object.Child(child, "children"), depth + 1));
        }
        expanded.Set("children", std::move(children));
    }
    const Json* baseName = object.value.Find("base");
    if (!baseName) return expanded;

    const std::string name = object.Child(*baseName, "base").Text();
    // The base is expanded before the merge, so in a chain of templates the values nearest to the
    // object win.
    Json base = Expand(object.Child(Assets().ReadJson(TemplatePath(name)), TemplatePath(name)), depth + 1);
    // "Cars/Red" gives "Red". Without a slash, `npos + 1` wraps to 0 and the whole name is kept.
    // An object's own name still overrides this one.
    if (!base.Find("name")) base.Set("name", name.substr(name.rfind('/') + 1));
    expanded.Remove("base");
    return Override(std::move(base), expanded);
}

SceneObject& ObjectLoader::Build(const Authored& object, ObjectArg parent) {
    // Recorded before it is filled, so that the destructor also finds an object whose `Fill`
    // threw.
    SceneObject& built = *_built.emplace_back(SceneObject::Create({}, parent));
    Fill(built, object);
    return built;
}

SceneObject& ObjectLoader::BuildPrototype(const Authored& object) {
    SceneObject& built = *_built.emplace_back(SceneObject::Create({}));
    built.Unlink();
    built._prototype = true;
    // Must come before `Fill`, which can clear this flag but does not set it.
    built._activeInHierarchy = false;
    Fill(built, object);
    return built;
}

void ObjectLoader::Finish() {
    // All fields are read before any component is activated, so an `OnCreate` finds the authored
    // values of the others in place.
    for (const auto& [component, fields] : _unread) Read(fields, *component);
    // From here on the objects stay, even if the loader is destroyed.
    _built.clear();
    // The queue is moved out first, so the loop does not depend on the member while callbacks run.
    for (const Unread& unread : std::exchange(_unread, {})) SceneObject::Activate(*unread.component);
}

void ObjectLoader::Fill(SceneObject& object, const Authored& authored) {
    const Authored in = authored.Child(authored.value, authored.value["name"].AsText().value_or("object"));
    Scale scale{object.localScale};
    Deferred later;
    Schema schema(in);
    schema.Field("name", object._name).Field("tag", object.tag).Field("layer", object.layer);
    schema.Field("active", object._active).Field("position", object.localPosition);
    schema.Field("rotation", object.localRotation).Field("scale", scale);
    schema.Field("rect", later).Field("components", later).Field("children", later).RejectUnknownFields();
    object._activeInHierarchy = object._activeInHierarchy && object._active;

    const Json& components = in.value["components"];
    const Json& children = in.value["children"];
    if (!components.IsNull() && !components.IsObject()) in.Fail("components: expected an object");
    if (!children.IsNull() && !children.IsArray()) in.Fail("children: expected a list");
    // Added first, so the rectangle is also read and activated ahead of the object's other
    // components.
    if (const Json* rect = in.value.Find("rect")) AddComponent(object, "UiRect", in.Child(*rect, "rect"));
    for (const auto& [type, fields] : components.GetMembers()) AddComponent(object, type, in.Child(fields, type));
    // Children follow the object's own components, which puts a parent's ahead of theirs in the
    // queue.
    for (const Json& child : children.GetItems()) Build({child, in.where}, object);
}

void ObjectLoader::AddComponent(SceneObject& object, std::string_view type, Authored fields) {
    Component* component = Local<ComponentRegistry>().Make(type).release();
    if (!component) fields.Fail("unknown component type");
    object.Attach(component);
    fields.object = &object;
    _unread.push_back({component, std::move(fields)});
}

} // namespace Quillmere
