#pragma once

#include <string>

#include "engine/core/Task.h"
#include "engine/scene/Singleton.h"

namespace Quillmere {

class GameHUDManager;
class Json;

/// The match controller. It outlives scenes, begins a match in every scene but the menu, ends and restarts matches, and
/// owns the time scale.
class GameManager : public Singleton<GameManager> {
public:
    /// Who asked for a pause. The match runs again only when both have let go, so that leaving the pause menu does not
    /// start the traffic under a card that is still being read.
    enum class PausedBy { Match, Hud };

    /// 0 counts as 1, and the menu always runs at 1.
    float gameSpeed = 1;
    /// For reading: `PauseGame`, `ResumeGame` and `GameOver` change them.
    bool isGamePaused = false;
    bool isGameOver = false;
    int gameStartHour = 8;
    int gameStartMinute = 0;
    float extraVehicleSpawnChance = 0.2f;
    float extraVehicleDelayMin = 0.2f;
    float extraVehicleDelayMax = 1;

    void PauseGame(PausedBy holder = PausedBy::Match);
    /// After game over the time scale stays at 0.
    void ResumeGame(PausedBy holder = PausedBy::Match);
    void SetGameSpeed(float speed);
    void ApplyTimeScale() const;

    /// Acts once in a match.
    void GameOver();
    /// Shows the result of a match that is over, and sends its score the first time. `GameOver` calls it on a HUD that
    /// is shown; whoever shows a hidden HUD again calls it then.
    void ShowGameOver(GameHUDManager& hud);
    /// A new match in the same scene.
    void RestartGame();

    int GetGameStartHour() const;
    int GetGameStartMinute() const;
    int GetGameStartTimeMinutes() const;
    /// The best score of all time, this match's included.
    static int PersonalBest();
    /// The personal best as it stood when this match began.
    int BestScoreBeforeMatch() const { return _bestScoreBeforeMatch; }

    void ApplyConfig(const Json& values);
    void OnConfigUpdated(const Json& values, const std::string& version, const std::string& source);

    void Describe(Schema& schema) override;

private:
    void OnCreate() override;
    void OnStart() override;

    void OnSceneLoaded(const std::string& sceneName);
    void EnterGameplay();
    void ShowNoRushFirstTimePopupIfNeeded();
    void HoldPause(PausedBy holder, bool held);
    void SetRunning();
    void BeginMatch(bool destroyVehicles);
    void TrackMatchStart();
    void TrackMatchEnd(int finalScore) const;

    void ApplyExtraVehicles(const Json& values);
    void ApplyClockStart(const Json& values);
    Task<> ReapplyConfig();

    bool _pausedByMatch = false;
    bool _pausedByHud = false;
    double _matchStartUnscaledTime = 0;
    int _bestScoreBeforeMatch = 0;
    int _finalScore = 0;
    bool _finalScoreSent = false;
    Ref<SceneObject> _noRushCard;
};

} // namespace Quillmere
