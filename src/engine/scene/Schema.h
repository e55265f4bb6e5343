#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Json.h"
#include "engine/core/Names.h"
#include "engine/scene/Component.h"

namespace Quillmere {

/// A missing or malformed asset. The message names the file and the field.
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A value in an authored file, and where it stands.
struct Authored {
    const Json& value;
    /// The file, then the way to the value.
    std::string where;
    /// The object that paths start from; null in a data asset.
    SceneObject* object = nullptr;

    Authored Child(const Json& child, std::string_view name) const;
    /// The value as a text, or an error.
    std::string Text() const;
    /// The object at the path that the value holds, or an error.
    SceneObject& Target() const;
    [[noreturn]] void Fail(std::string_view problem) const;
};

// A type can be authored when it has a `Read` overload, or a `Describe` member of its own.
void Read(const Authored& in, bool& out);
void Read(const Authored& in, int& out);
void Read(const Authored& in, float& out);
void Read(const Authored& in, std::string& out);
void Read(const Authored& in, Vec2& out);
void Read(const Authored& in, Rect& out);
void Read(const Authored& in, Color& out);
void Read(const Authored& in, LayerMask& out);
void Read(const Authored& in, Json& out);

/// What `Describe` is given. The same declarations serve to load authored values and to list and run debug commands:
///
///     void Describe(Schema& schema) override {
///         schema.Field("maxSpeed", maxSpeed).Field("frontLights", frontLights);
///         schema.Command("ForceStop", [this] { Stop(); });
///     }
class Schema {
public:
    struct DebugCommand {
        std::string name;
        std::function<void()> run;
    };

    /// Only collects commands.
    Schema() = default;
    /// Reads fields from an authored object.
    explicit Schema(const Authored& source);

    template <class T>
    Schema& Field(std::string_view name, T& field) {
        if (const Json* value = Take(name)) Read(_source->Child(*value, name), field);
        return *this;
    }

    Schema& Command(std::string_view name, std::function<void()> run);

    const std::vector<DebugCommand>& Commands() const { return _commands; }
    /// Fails on the first authored field that was not declared.
    void RejectUnknownFields() const;

private:
    const Json* Take(std::string_view name);

    const Authored* _source = nullptr;
    std::vector<const Json*> _taken;
    std::vector<DebugCommand> _commands;
};

template <NamedEnum E>
void Read(const Authored& in, E& out) {
    const std::optional<E> value = ParseEnum<E>(in.Text());
    if (!value) in.Fail("unknown value \"" + in.Text() + "\"");
    out = *value;
}

template <class T>
    requires requires(T record, Schema schema) { record.Describe(schema); }
void Read(const Authored& in, T& out) {
    Schema schema(in);
    out.Describe(schema);
    schema.RejectUnknownFields();
}

template <class T>
void Read(const Authored& in, std::vector<T>& out) {
    if (!in.value.IsArray()) in.Fail("expected a list");
    out.clear();
    for (const Json& item : in.value.GetItems()) {
        T element{};
        Read(in.Child(item, std::to_string(out.size())), element);
        out.push_back(std::move(element));
    }
}

template <class T>
void Read(const Authored& in, std::optional<T>& out) {
    out.reset();
    if (!in.value.IsNull()) Read(in, out.emplace());
}

/// A path to an object: "Lamps/Left", "../Sibling", "." or "/TopLevel/Child".
template <class T>
void Read(const Authored& in, Ref<T>& out) {
    if (in.value.IsNull()) {
        out = nullptr;
    } else if constexpr (std::is_same_v<T, SceneObject>) {
        out = &in.Target();
    } else {
        out = in.Target().Get<T>();
        if (!out) in.Fail("the object \"" + in.Text() + "\" has no " + std::string(TypeName<T>()));
    }
}

} // namespace Quillmere
