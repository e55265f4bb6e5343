#pragma once

#include <memory>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "game/play/MatchHud.h"
#include "game/play/TimeOfDay.h"

namespace Quillmere {

class UIIconLibrary;

/// The head-up display of a match, and the keeper of the game clock. It builds the top panel, the feedback popups and
/// the pause, confirmation and game-over screens under "GameCanvas", and pauses by itself when the player looks away.
class GameHUDManager : public Component, public MatchHud {
public:
    static constexpr float realSecondsPerGameMinute = 0.5f;

    GameHUDManager();
    ~GameHUDManager() override;

    Sprite reputationIcon;
    Sprite scoreIcon;
    Sprite timeIcon;
    Sprite pauseIcon;
    /// Handed to the options and how-to-play panels.
    Ref<UIIconLibrary> iconLibrary;
    Sprite soundIconSprite;
    Sprite vibrationIconSprite;
    Sprite disabledOverlaySprite;
    Sprite closePanelSprite;

    /// For reading. The clock follows real time, and stands still only under the HUD's own pause.
    int gameTimeMinutes = TimeOfDay::kMatchStart;
    bool isPaused = false;
    Ref<SceneObject> hudPanel;

    void SetScore(int score) override;
    void SetReputation(int value, int maximum) override;

    void ResetGameClockToStart();
    void SetGameTimeMinutes(int minutes);
    int GameTimeMinutes() const override { return gameTimeMinutes; }
    /// Writes minutes and seconds over the clock's text, until its next step.
    void SetTime(float seconds);

    /// Opens and closes the pause menu.
    void PauseGame();
    void ResumeGame();
    void PauseGameFromExternal() { PauseGame(); }
    void ResumeGameFromExternal() { ResumeGame(); }
    bool IsGamePaused() const override { return isPaused; }

    /// Also pays the rewards of the match, once until `ResetGameOverRewardsState`.
    void ShowGameOverScreen(int finalScore);
    void HideGameOverScreen();
    void ResetGameOverRewardsState();

    void Describe(Schema& schema) override;

private:
    struct Screens;

    void OnCreate() override;
    void OnUpdate() override;
    void OnFocusChanged(bool focused) override;
    void OnBackgroundChanged(bool inBackground) override;

    void AdvanceClock();
    void ShowClock(int minutes);
    void FollowAttention(bool playerIsPresent);

    void WireButtons();
    void OnPauseButton();
    void OnRestartButton();
    void OnMainMenuButton();
    void OnPauseOptionsButton();
    void ShowInstructionsPanel();
    void OnConfirmRestart();
    void OnConfirmRestartTutorial();
    void OnConfirmGoToMainMenu();
    void CloseConfirmation();
    void StartNewMatch();

    std::unique_ptr<Screens> _screens;
    float _realTimeAccumulator = 0;
    bool _pausedBySystem = false;
    /// The pause lifts the panel over its menu; afterwards it goes back, under the sheet and the cards.
    int _panelIndexInPlay = 0;
};

} // namespace Quillmere
