#include "game/play/MatchState.h"

#include "engine/scene/Find.h"
#include "game/play/hud/GameHUDManager.h"
#include "game/play/match/GameManager.h"

namespace Quillmere::MatchState {

bool IsPaused() {
    const auto match = GameManager::Instance();
    return match && match->isGamePaused;
}

bool IsOver() {
    const auto match = GameManager::Instance();
    return match && match->isGameOver;
}

bool IsHudPaused() {
    const auto hud = Find<GameHUDManager>();
    return hud && hud->IsGamePaused();
}

std::optional<int> ClockMinutes() {
    const auto hud = Find<GameHUDManager>();
    return hud ? std::optional(hud->gameTimeMinutes) : std::nullopt;
}

} // namespace Quillmere::MatchState
