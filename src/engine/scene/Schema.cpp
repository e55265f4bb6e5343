/*
 * Turns authored JSON into C++ values and throws `AssetError`, with the place in the file, when a
 * value does not fit. An `Authored` carries a value together with its location, and `Child`
 * extends that location as the `Read` overloads descend. A `Schema` made from an authored object
 * fills the fields that a `Describe` declares and notes which members it used, so
 * `RejectUnknownFields` has to run after `Describe`. A `Schema` made without a source leaves
 * fields alone and collects commands instead.
 */
#include "engine/scene/Schema.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/scene/Scene.h"

namespace Quillmere {

namespace {

// `Fail` never returns, so the dereference below it is reached only when there is a value.
template <class T>
T Require(const Authored& in, const std::optional<T>& value, std::string_view expected) {
    if (!value) in.Fail(fmt::format("expected {}", expected));
    return *value;
}

// Reads through the list overload, so a bad item is reported with its index: a wrong third number
// ends in ": 2". The count has to match exactly, which lets callers index the result without
// checks.
std::vector<float> ReadNumbers(const Authored& in, std::size_t count) {
    std::vector<float> numbers;
    Read(in, numbers);
    if (numbers.size() != count) in.Fail(fmt::format("expected {} numbers", count));
    return numbers;
}

// Expects the path without its leading slash. "Lamps/Left" picks the root "Lamps" and asks it for
// "Left"; "Lamps" alone has no slash, so the root itself is the result. An empty result becomes an
// error in `Target`.
Ref<SceneObject> FindFromTop(std::string_view path) {
    const std::size_t slash = path.find('/');
    const std::vector<SceneObject*>& roots = Local<Scene>().Roots();
    // Newest first: the scene being loaded, rather than a namesake kept from an earlier one.
    const auto root =
        std::find_if(roots.rbegin(), roots.rend(), [&](auto* r) { return r->Name() == path.substr(0, slash); });
    if (root == roots.rend()) return {};
    return slash == std::string_view::npos ? *root : (*root)->FindChild(path.substr(slash + 1));
}

} // namespace

// The result refers to `child` without copying it, so the JSON must outlive it. It keeps the same
// `object`, so paths nested deep in a component still start from the object that holds it.
Authored Authored::Child(const Json& child, std::string_view name) const {
    return {child, fmt::format("{}: {}", where, name), object};
}

std::string Authored::Text() const {
    return Require(*this, value.AsText(), "a text");
}

// "." is the object itself, a leading "/" starts from the scene's roots, and anything else is left
// to the object's own `FindChild`. The null check comes first because two of these three use
// `object`.
SceneObject& Authored::Target() const {
    const std::string path = Text();
    if (!object) Fail("a data asset cannot refer to an object");
    if (path == ".") return *object;
    const Ref<SceneObject> target = path.starts_with('/') ? FindFromTop(path.substr(1)) : object->FindChild(path);
    if (!target) Fail(fmt::format("no object \"{}\"", path));
    return *target;
}

void Authored::Fail(std::string_view problem) const {
    throw AssetError(fmt::format("{}: {}", where, problem));
}

void Read(const Authored& in, bool& out) {
    out = Require(in, in.value.AsBool(), "true or false");
}

void Read(const Authored& in, int& out) {
    out = Require(in, in.value.AsInt(), "a whole number");
    // Turns the result back into JSON and compares, so a number that was altered on its way into
    // an `int` is refused instead of being kept with another value.
    if (in.value != Json(out)) in.Fail("expected a whole number of 32 bits");
}

void Read(const Authored& in, float& out) {
    out = Require(in, in.value.AsFloat(), "a number");
}

void Read(const Authored& in, std::string& out) {
    out = in.Text();
}

void Read(const Authored& in, Vec2& out) {
    const std::vector<float> n = ReadNumbers(in, 2);
    out = {n[0], n[1]};
}

// Four numbers in a flat list: [1, 2, 3, 4] becomes the pairs {1, 2} and {3, 4}.
void Read(const Authored& in, Rect& out) {
    const std::vector<float> n = ReadNumbers(in, 4);
    out = {{n[0], n[1]}, {n[2], n[3]}};
}

void Read(const Authored& in, Color& out) {
    const std::vector<float> n = ReadNumbers(in, 4);
    out = {n[0], n[1], n[2], n[3]};
}

// The authored list replaces the mask's default and is not added to it. All layers are read before
// `out` is touched, so an unknown name leaves the old mask as it was.
void Read(const Authored& in, LayerMask& out) {
    std::vector<Layer> layers;
    Read(in, layers);
    out = {};
    for (const Layer layer : layers) out.Add(layer);
}

void Read(const Authored& in, Json& out) {
    out = in.value;
}

// Keeps a pointer to `source`, which must therefore outlive the schema. Refusing anything but an
// object here lets `Take` and `RejectUnknownFields` work on members without checking again.
Schema::Schema(const Authored& source) : _source(&source) {
    if (!source.value.IsObject()) source.Fail("expected an object");
}

Schema& Schema::Command(std::string_view name, std::function<void()> run) {
    if (!_source) _commands.push_back({std::string(name), std::move(run)});
    return *this;
}

// Needs a schema that was made with a source. It compares addresses and not names: when a key is
// written twice, `Find` gave out only one of the two values, so the other is not in `_taken` and
// is reported.
void Schema::RejectUnknownFields() const {
    for (const auto& [name, value] : _source->value.GetMembers()) {
        if (std::ranges::count(_taken, &value) == 0) _source->Child(value, name).Fail("unknown or repeated field");
    }
}

// Null means either that there is no source or that the field was not authored. In both cases
// `Field` leaves the variable at its default.
const Json* Schema::Take(std::string_view name) {
    const Json* value = _source ? _source->value.Find(name) : nullptr;
    if (value) _taken.push_back(value);
    return value;
}

} // namespace Quillmere
