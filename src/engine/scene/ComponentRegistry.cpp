/*
 * Makes components by type name and runs the debug commands they declare. Commands come from
 * letting a component describe itself into an empty schema. Listing does this with throwaway
 * instances, running with one that is in the scene.
 */
#include "engine/scene/ComponentRegistry.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/core/Log.h"
#include "engine/scene/Find.h"
#include "engine/scene/Schema.h"

namespace Quillmere {

namespace {

std::vector<Schema::DebugCommand> CommandsOf(Component& component) {
    Schema schema;
    component.Describe(schema);
    return schema.Commands();
}

} // namespace

std::unique_ptr<Component> ComponentRegistry::Make(std::string_view type) const {
    const Type* found = FindType(type);
    return std::unique_ptr<Component>(found ? found->make() : nullptr);
}

std::vector<std::string> ComponentRegistry::ListCommands() const {
    std::vector<std::string> names;
    for (const Type& type : _types) {
        // Only names are kept, because a command's call may refer to the throwaway component that
        // declared it.
        for (const auto& command : CommandsOf(*Make(type.name)))
            names.push_back(fmt::format("{}.{}", type.name, command.name));
    }
    std::ranges::sort(names);
    return names;
}

bool ComponentRegistry::RunCommand(std::string_view command) const {
    // A listed command has a dot and a registered type before it, so the lookups below need no
    // checks of their own.
    if (std::ranges::count(ListCommands(), command) == 0) return false;
    // "Shop.Open" has its dot at 4, which gives the type "Shop" and the command "Open".
    const std::size_t dot = command.find('.');
    const Type& type = *FindType(command.substr(0, dot));

    const auto matches = [&](Component& component) { return type.matches(&component); };
    // An active component is preferred, then an inactive one; a new object is the last resort.
    Ref<Component> target = FindIf<Component>(matches);
    if (!target) target = FindIf<Component>(matches, Search::IncludeInactive);
    if (!target) target = SceneObject::Create(type.name)->Add(Make(type.name));
    if (!target) return true; // it chose not to live in this scene

    for (const auto& candidate : CommandsOf(*target)) {
        if (candidate.name == command.substr(dot + 1)) Guarded(candidate.run);
    }
    return true;
}

const ComponentRegistry::Type* ComponentRegistry::FindType(std::string_view name) const {
    const auto found = std::ranges::find(_types, name, &Type::name);
    return found == _types.end() ? nullptr : &*found;
}

} // namespace Quillmere
