#pragma once

#include <optional>
#include <string_view>

namespace Quillmere {

/// Why the back end refuses a text as a player's name, in one word: "empty" for a blank one, "not_utf8",
/// "contains_space" for any white space (a tab too), "contains_control", or "too_long" beyond 50 characters (not
/// bytes). Nothing when it takes the name. The game asks the same before it keeps one.
std::optional<std::string_view> ObjectionToPlayerName(std::string_view name);

} // namespace Quillmere
