/*
 * Connects the HUD's buttons to handlers and moves between the pause, confirmation, options,
 * instructions and game-over screens, which are all held in _screens. Pause-menu choices that
 * throw the match away first go through the confirmation overlay, and its yes callback closes the
 * question, resumes the game and then acts. The game-over buttons skip the question. WireButtons
 * dereferences _screens, so the screens have to be built before it runs.
 */
#include "engine/Engine.h"
#include "engine/scene/Scenes.h"
#include "game/foundation/SceneNames.h"
#include "game/foundation/ui/InstructionsPanelBuilder.h"
#include "game/foundation/ui/Kit.h"
#include "game/foundation/ui/OptionsPanelBuilder.h"
#include "game/play/MatchControl.h"
#include "game/play/TutorialHooks.h"
#include "game/play/hud/HudScreens.h"

namespace Quillmere {

namespace {

namespace Instructions = UI::Menu::InstructionsPanelBuilder;
namespace Options = UI::Menu::OptionsPanelBuilder;
using Question = ConfirmationOverlay::Question;

void LoadMainMenu() {
    // The game-over button comes straight here without ResumeGame, so the time scale is put back
    // to 1 before the menu loads.
    Clock().SetTimeScale(1);
    Scenes().Load(kMainMenuScene);
}

} // namespace

void GameHUDManager::WireButtons() {
    const auto wire = [this](Ref<Button> button, void (GameHUDManager::*handler)()) {
        button->onClick.Connect(*this, [this, handler] { (this->*handler)(); });
    };
    wire(_screens->panel.pauseButton, &GameHUDManager::OnPauseButton);
    wire(_screens->pause.continueButton, &GameHUDManager::ResumeGame);
    wire(_screens->pause.restartButton, &GameHUDManager::OnRestartButton);
    wire(_screens->pause.optionsButton, &GameHUDManager::OnPauseOptionsButton);
    wire(_screens->pause.mainMenuButton, &GameHUDManager::OnMainMenuButton);
    wire(_screens->confirmation.noButton, &GameHUDManager::CloseConfirmation);
    wire(_screens->gameOver.restartButton, &GameHUDManager::StartNewMatch);
    _screens->gameOver.mainMenuButton->SetOnClick(LoadMainMenu);
    Options::OnClosed().Connect(*this, [this] {
        _screens->pause.menu->Show();
        Ui::OpenInFront(hudPanel);
    });
}

void GameHUDManager::OnPauseButton() {
    // One button both pauses and resumes. While a question or the result is up, a press does
    // nothing, so the match can't run on behind it.
    if (!isPaused) return PauseGame();
    if (!_screens->confirmation.IsShown() && !_screens->gameOver.IsShown()) ResumeGame();
}

void GameHUDManager::OnRestartButton() {
    if (TutorialHooks::Current().IsRunning()) {
        _screens->confirmation.Ask(Question::RestartTutorial, [hud = Ref(this)] { hud->OnConfirmRestartTutorial(); });
    } else {
        _screens->confirmation.Ask(Question::RestartMatch, [hud = Ref(this)] { hud->OnConfirmRestart(); });
    }
    // The HUD band stays hidden while the question is up; CloseConfirmation brings it back for
    // either answer.
    hudPanel->Hide();
}

void GameHUDManager::OnMainMenuButton() {
    _screens->confirmation.Ask(Question::LeaveForMenu, [hud = Ref(this)] { hud->OnConfirmGoToMainMenu(); });
    hudPanel->Hide();
}

void GameHUDManager::CloseConfirmation() {
    _screens->confirmation.Hide();
    Ui::OpenInFront(hudPanel);
}

void GameHUDManager::OnConfirmRestart() {
    CloseConfirmation();
    StartNewMatch();
}

void GameHUDManager::OnConfirmRestartTutorial() {
    CloseConfirmation();
    ResumeGame();
    TutorialHooks::Current().RestartTutorial();
}

void GameHUDManager::OnConfirmGoToMainMenu() {
    CloseConfirmation();
    ResumeGame();
    // A dimming of 1 makes this overlay fully black, so it covers the match while the menu loads.
    if (!_screens->transition) _screens->transition.emplace(_screens->canvas, "TransitionOverlay", 1);
    _screens->transition->Show();
    LoadMainMenu();
}

void GameHUDManager::StartNewMatch() {
    ResumeGame();
    const auto match = MatchControl::Instance();
    if (!match) return;
    // Rewards left set here would make the next game over show the old amounts and pay nothing.
    ResetGameOverRewardsState();
    match->RestartGame();
}

void GameHUDManager::OnPauseOptionsButton() {
    const Options::Settings settings{iconLibrary, soundIconSprite, vibrationIconSprite, disabledOverlaySprite,
                                     closePanelSprite};
    const Options::Refs options = Options::Refresh(Options::Build(_screens->canvas, settings).panel, iconLibrary);
    // The pause overlay itself stays up for its dimming while only its menu is hidden. The
    // OnClosed handler from WireButtons shows the menu again.
    _screens->pause.Show();
    _screens->pause.menu->Hide(); // its words would show through the options
    Ui::OpenInFront(options.panel);
    if (options.instructionsButton)
        options.instructionsButton->SetOnClick([hud = Ref(this)] { hud->ShowInstructionsPanel(); });
}

void GameHUDManager::ShowInstructionsPanel() {
    Ref<SceneObject>& panel = _screens->instructions;
    if (!panel) panel = Instructions::Build(_screens->canvas, Instructions::kFallbackText, closePanelSprite).panel;
    // Each call flips the panel between shown and hidden, and the panel is built only once.
    panel->SetActive(!panel->IsActive());
    panel->BringToFront();
}

void GameHUDManager::ShowGameOverScreen(int finalScore) {
    if (!_screens) return;
    // Grant pays as well as counts, so a second call in the same match reuses the stored amounts.
    if (!_screens->grantedRewards) _screens->grantedRewards = MatchRewards::Grant();
    _screens->gameOver.ShowResult(finalScore, *_screens->grantedRewards);
}

void GameHUDManager::HideGameOverScreen() {
    if (_screens) _screens->gameOver.Hide();
}

void GameHUDManager::ResetGameOverRewardsState() {
    if (_screens) _screens->grantedRewards.reset();
}

} // namespace Quillmere
