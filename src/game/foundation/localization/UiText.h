#pragma once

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

} // namespace Quillmere
