#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace Quillmere {

/// An enumeration that counts from 0 gets names by declaring them beside itself (as a `friend` inside a class):
///
///     constexpr auto EnumNames(Phase) { return std::array{"Dawn", "Day", "Dusk", "Night"}; }
template <class E>
concept NamedEnum = requires(E value) { EnumNames(value); };

/// Empty for a value without a name.
template <NamedEnum E>
constexpr std::string_view NameOf(E value) {
    const auto names = EnumNames(value);
    const auto index = static_cast<std::size_t>(value);
    return index < names.size() ? names[index] : "";
}

template <NamedEnum E>
constexpr std::optional<E> ParseEnum(std::string_view name) {
    const auto names = EnumNames(E{});
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (name == names[i]) return static_cast<E>(i);
    }
    return std::nullopt;
}

/// A class's name without its namespaces.
template <class T>
constexpr std::string_view TypeName() {
    const std::string_view signature = __PRETTY_FUNCTION__; // "... [T = Quillmere::Name]"
    const std::size_t start = signature.find_last_of(": ") + 1;
    return signature.substr(start, signature.size() - 1 - start);
}

} // namespace Quillmere
