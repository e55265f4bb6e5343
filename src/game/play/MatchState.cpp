/*
 * Answers each question by looking up the match controller or the HUD anew, so no reference is
 * kept between calls, and checks it before use, so a missing provider gives false or an empty
 * optional.
 */
#include "game/play/MatchState.h"

#include "engine/scene/Find.h"
#include "game/play/MatchControl.h"
#include "game/play/MatchHud.h"

namespace Quillmere::MatchState {

bool IsPaused() {
    const auto match = MatchControl::Instance();
    return match && match->IsGamePaused();
}

bool IsOver() {
    const auto match = MatchControl::Instance();
    return match && match->IsGameOver();
}

bool IsHudPaused() {
    const auto hud = Find<MatchHud>();
    return hud && hud->IsGamePaused();
}

std::optional<int> ClockMinutes() {
    const auto hud = Find<MatchHud>();
    return hud ? std::optional(hud->GameTimeMinutes()) : std::nullopt;
}

} // namespace Quillmere::MatchState
