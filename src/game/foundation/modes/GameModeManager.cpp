/*
 * Keeps the selected mode, the match state and the Zen switches, and signals changes to listeners.
 * Tutorial completion is read from the preferences on each query, so unlocking takes effect at
 * once.
 */
#include "game/foundation/modes/GameModeManager.h"

#include "engine/storage/Preferences.h"
#include "game/foundation/analytics/Analytics.h"
#include "game/foundation/config/ConfigUtils.h"

namespace Quillmere::Game {

namespace {

constexpr std::string_view kTutorialCompletedKey = "tutorial_completed";

} // namespace

bool GameModeManager::IsTutorialCompleted() {
    return Prefs().GetInt(kTutorialCompletedKey) == 1;
}

void GameModeManager::MarkTutorialCompleted() {
    Prefs().SetInt(kTutorialCompletedKey, 1);
    Prefs().Save();
}

bool GameModeManager::CanPlayMode(GameMode mode) {
    return mode == GameMode::Tutorial || IsTutorialCompleted();
}

bool GameModeManager::SelectMode(GameMode mode) {
    if (!CanPlayMode(mode) || _inMatch) return false;
    // The new mode is in place before the event and the signal, so listeners that read CurrentMode
    // see it.
    const GameMode previous = std::exchange(_currentMode, mode);
    // Selecting the current mode again is still tracked, but does not emit OnModeChanged.
    Analytics::Track("mode_selected", {{"mode", PublicName(mode)}});
    if (mode != previous) OnModeChanged.Emit(mode);
    return true;
}

void GameModeManager::BeginMatch() {
    _inMatch = true;
    OnMatchBegan.Emit();
}

void GameModeManager::EndMatch() {
    // Cleared before the signal, so a listener may already select another mode.
    _inMatch = false;
    OnMatchEnded.Emit();
}

void GameModeManager::ApplyRemoteConfig(const Json& values) {
    using Config::ConfigUtils::GetSwitch;
    // The current values serve as fallbacks, so a key missing from the configuration leaves its
    // switch unchanged.
    _zenDisableTimers = GetSwitch(values, "mode_zen_disable_timers", _zenDisableTimers);
    _zenDisableOvercrowdingPenalty =
        GetSwitch(values, "mode_zen_disable_overcrowding_penalty", _zenDisableOvercrowdingPenalty);
}

bool GameModeManager::AreTimersOff() {
    const auto modes = Instance();
    return modes && modes->IsZen() && modes->ZenDisableTimers();
}

} // namespace Quillmere::Game
