/*
 * Tests a proposed player name and returns the first objection in a fixed order: blank, broken
 * encoding, white space, control characters, length. The encoding is checked before the loop takes
 * the text apart by characters.
 */
#include "online/store/PlayerName.h"

#include "engine/core/Strings.h"
#include "online/store/Protocol.h"

namespace Quillmere {

namespace {

bool IsControl(char32_t character) {
    return character < 0x20 || (character >= 0x7F && character <= 0x9F);
}

} // namespace

std::optional<std::string_view> ObjectionToPlayerName(std::string_view name) {
    if (IsBlank(name)) return "empty";
    if (!IsValidUtf8(name)) return "not_utf8";
    bool hasControl = false;
    for (std::string_view rest = name; !rest.empty();) {
        const char32_t character = TakeCharacter(rest);
        if (IsWhiteSpace(character)) return "contains_space";
        // Only remembered here, because white space further on takes precedence: a control
        // character followed by a space gives "contains_space".
        hasControl = hasControl || IsControl(character);
    }
    if (hasControl) return "contains_control";
    if (CountCharacters(name) > Protocol::kMaxNameCharacters) return "too_long";
    return std::nullopt;
}

} // namespace Quillmere
