/*
 * Gives the names of the menu and gameplay scenes one shared spelling.
 */
#pragma once

#include <string_view>

namespace Quillmere {

inline constexpr std::string_view kMainMenuScene = "MainMenu";
inline constexpr std::string_view kGameplayScene = "SampleScene";

} // namespace Quillmere
