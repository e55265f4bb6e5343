#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace Quillmere {

/// The component types that authored files and debug commands can name.
class ComponentRegistry {
public:
    template <class... Types>
    void Add() {
        (_types.push_back({TypeName<Types>(), []() -> Component* { return new Types(); },
                           [](Component* component) { return dynamic_cast<Types*>(component) != nullptr; }}),
         ...);
    }

    /// Null for an unknown type.
    std::unique_ptr<Component> Make(std::string_view type) const;

    /// Every debug command, as "Type.Command", sorted.
    std::vector<std::string> ListCommands() const;
    /// Runs one on the first component of its type, which is made if the scene has none. False when it is unknown.
    bool RunCommand(std::string_view command) const;

private:
    struct Type {
        std::string_view name;
        Component* (*make)();
        bool (*matches)(Component*);
    };

    const Type* FindType(std::string_view name) const;

    std::vector<Type> _types;
};

} // namespace Quillmere
