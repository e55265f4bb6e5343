#pragma once

#include "engine/scene/Ref.h"

namespace Quillmere {

/// What the folders below the match controller ask of it and tell it, so that they need not know it. `GameManager`
/// provides it.
class MatchControl {
public:
    /// Who asked for a pause. The match runs again only when both have let go, so that leaving the pause menu does not
    /// start the traffic under a card that is still being read.
    enum class PausedBy { Match, Hud };

    /// The match controller; absent until one is created, and again once that is destroyed.
    static Ref<MatchControl> Instance();
    /// The best score of all time, this match's included.
    static int PersonalBest();

    /// Paused for any reason.
    virtual bool IsGamePaused() const = 0;
    virtual bool IsGameOver() const = 0;
    virtual void PauseGame(PausedBy holder = PausedBy::Match) = 0;
    /// After game over the time scale stays at 0.
    virtual void ResumeGame(PausedBy holder = PausedBy::Match) = 0;
    /// Acts once in a match.
    virtual void GameOver() = 0;
    /// A new match in the same scene.
    virtual void RestartGame() = 0;
    virtual int GetGameStartTimeMinutes() const = 0;
    /// The personal best as it stood when this match began.
    virtual int BestScoreBeforeMatch() const = 0;
    virtual void SetExtraVehicleSpawnChance(float chance) = 0;

protected:
    /// The provider calls it once it is the one match controller.
    void BecomeMatchControl();

public:
    virtual ~MatchControl() = default;
};

} // namespace Quillmere
