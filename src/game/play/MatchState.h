#pragma once

#include <optional>

/// How the match stands, for code that has no other business with the match controller or the HUD.
namespace Quillmere::MatchState {

/// Paused for any reason. False without a match controller.
bool IsPaused();
/// False without a match controller.
bool IsOver();
/// The pause menu is up. False without a HUD.
bool IsHudPaused();
/// The game clock, in minutes since midnight; nothing without a HUD.
std::optional<int> ClockMinutes();

} // namespace Quillmere::MatchState
