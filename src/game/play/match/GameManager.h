#pragma once

#include <string>

#include "engine/core/Task.h"
#include "engine/scene/Singleton.h"
#include "game/play/MatchControl.h"

namespace Quillmere {

class GameHUDManager;
class Json;

/// The match controller. It outlives scenes, begins a match in every scene but the menu, ends and restarts matches, and
/// owns the time scale.
class GameManager : public Singleton<GameManager>, public MatchControl {
public:
    using Singleton<GameManager>::Instance;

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

    bool IsGamePaused() const override { return isGamePaused; }
    bool IsGameOver() const override { return isGameOver; }
    void PauseGame(PausedBy holder = PausedBy::Match) override;
    void ResumeGame(PausedBy holder = PausedBy::Match) override;
    void SetGameSpeed(float speed);
    void ApplyTimeScale() const;

    void GameOver() override;
    /// Shows the result of a match that is over, and sends its score the first time. `GameOver` calls it on a HUD that
    /// is shown; whoever shows a hidden HUD again calls it then.
    void ShowGameOver(GameHUDManager& hud);
    void RestartGame() override;

    int GetGameStartHour() const;
    int GetGameStartMinute() const;
    int GetGameStartTimeMinutes() const override;
    int BestScoreBeforeMatch() const override { return _bestScoreBeforeMatch; }
    void SetExtraVehicleSpawnChance(float chance) override { extraVehicleSpawnChance = chance; }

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
