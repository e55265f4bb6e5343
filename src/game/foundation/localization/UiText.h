#pragma once

#include <string>

#include "engine/core/Strings.h"
#include "engine/locale/Locale.h"

namespace Quillmere {

/// An entry of the table "UI" in the selected language.
inline std::string UiText(std::string_view key, std::string_view fallback) {
    return Locale().Get("UI", key, fallback);
}

/// For a text without a fallback: the key shows when the table lacks it.
inline std::string UiText(std::string_view key) {
    return UiText(key, key);
}

/// An entry of the table "UI" that writes `count` of something, in the form for that count, with its placeholders left
/// as they are.
inline std::string UiTextForCount(std::string_view key, std::string_view fallback, int count) {
    return UiText(Locale().KeyForCount("UI", key, count), fallback);
}

/// An entry of the table "UI" that writes an amount, in the form for that amount, with the amount in place of
/// "{amount}".
inline std::string UiAmount(std::string_view key, std::string_view fallback, int amount) {
    return ReplaceAll(UiTextForCount(key, fallback, amount), "{amount}", std::to_string(amount));
}

} // namespace Quillmere
