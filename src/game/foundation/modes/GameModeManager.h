#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Singleton.h"
#include "game/foundation/modes/GameMode.h"

namespace Quillmere {
class Json;
} // namespace Quillmere

namespace Quillmere::Game {

/// Knows the chosen mode and whether a match is running. Completing the tutorial unlocks the other modes.
class GameModeManager : public Singleton<GameModeManager> {
public:
    Signal<GameMode> OnModeChanged;
    Signal<> OnMatchBegan;
    Signal<> OnMatchEnded;

    static void EnsureBoot() { Ensure(); }

    static bool IsTutorialCompleted();
    static void MarkTutorialCompleted();
    static bool CanPlayMode(GameMode mode);

    GameMode CurrentMode() const { return _currentMode; }
    /// False, and no change, for a locked mode or during a match.
    bool SelectMode(GameMode mode);

    bool IsInMatch() const { return _inMatch; }
    void BeginMatch();
    void EndMatch();

    bool IsZen() const { return _currentMode == GameMode::Zen; }
    bool ZenDisableTimers() const { return _zenDisableTimers; }
    bool ZenDisableOvercrowdingPenalty() const { return _zenDisableOvercrowdingPenalty; }
    void ApplyRemoteConfig(const Json& values);

    /// The mode is Zen and its vehicles wait for ever. False while there is no manager.
    static bool AreTimersOff();

private:
    void OnCreate() override { ClaimLastingInstance(); }

    GameMode _currentMode = GameMode::Tutorial;
    bool _inMatch = false;
    bool _zenDisableTimers = true;
    bool _zenDisableOvercrowdingPenalty = false;
};

} // namespace Quillmere::Game
