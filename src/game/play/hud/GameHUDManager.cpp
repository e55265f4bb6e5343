/*
 * Builds the HUD, runs the game clock and pauses the match. `OnCreate` makes the screens first,
 * since the buttons, the first reputation and the clock's text all need them. Each frame
 * `OnUpdate` turns real time into game minutes, which go to the panel and the hourly rewards.
 * Pausing goes through `MatchControl`, or through the time scale in a scene without one, and
 * `isPaused` stops the clock here. Loss of focus and the move to the background end in
 * `FollowAttention`, which undoes only the pauses that it made itself.
 */
#include "game/play/hud/GameHUDManager.h"

#include "engine/Engine.h"
#include "engine/device/Device.h"
#include "game/foundation/ui/FontManager.h"
#include "game/foundation/ui/UIIconLibrary.h"
#include "game/play/MatchControl.h"
#include "game/play/MatchState.h"
#include "game/play/TutorialHooks.h"
#include "game/play/feedback/GameFeedbackManager.h"
#include "game/play/glow/CheckpointArchGlowController.h"
#include "game/play/hud/HudScreens.h"
#include "game/play/hud/feedback/GameFeedbackSetup.h"
#include "game/progression/economy/HourlyRewardTracker.h"

namespace Quillmere {

namespace {

constexpr int kCanvasSortingOrder = 100;
constexpr int kInitialReputation = 20;
constexpr int kSecondsPerMinute = 60;

// Uses the scene's own "GameCanvas" if there is one, adding a `Canvas` where it lacks it, and
// builds one otherwise. Both get the same sorting order.
Ref<SceneObject> GameCanvas() {
    const auto authored = FindObject("GameCanvas");
    const Ref<Canvas> canvas =
        authored ? authored->GetOrAdd<Canvas>() : Ui::ScreenCanvas("GameCanvas", kCanvasSortingOrder);
    canvas->sortingOrder = kCanvasSortingOrder;
    return &canvas->Object();
}

} // namespace

// Defined here and not in the header, where `Screens` is only declared: `unique_ptr` needs the
// whole type to delete it.
GameHUDManager::GameHUDManager() = default;

GameHUDManager::~GameHUDManager() = default;

void GameHUDManager::Describe(Schema& schema) {
    schema.Field("reputationIcon", reputationIcon).Field("scoreIcon", scoreIcon).Field("timeIcon", timeIcon);
    schema.Field("pauseIcon", pauseIcon).Field("iconLibrary", iconLibrary).Field("closePanelSprite", closePanelSprite);
    schema.Field("soundIconSprite", soundIconSprite).Field("vibrationIconSprite", vibrationIconSprite);
    schema.Field("disabledOverlaySprite", disabledOverlaySprite);
    schema.Command("TestSuccessFeedback", [] {
        GameFeedbackManager::ShowGenericFeedback(GameFeedbackUI::FeedbackType::Success, "ÉXITO",
                                                 "Test de feedback exitoso", "+15 puntos");
    });
    schema.Command("TestWarningFeedback", [] { GameFeedbackManager::ShowLaneOvercrowdingPenalty(0, 0); });
    schema.Command("TestContinueButton", [this] { _screens->pause.continueButton->onClick.Emit(); });
}

void GameHUDManager::OnCreate() {
    FontManager::Ensure()->SetupFontSystem();
    _screens = std::make_unique<Screens>(GameCanvas(), HudPanel::Icons{reputationIcon, scoreIcon, timeIcon, pauseIcon});
    hudPanel = _screens->panel.root;
    WireButtons();
    SetReputation(kInitialReputation, kInitialReputation);

    // Over the panel, and under the overlays.
    if (const auto popups = GameFeedbackUI::CreateUnder(_screens->canvas)) {
        popups->Object().SetSiblingIndex(hudPanel->SiblingIndex() + 1);
    }
    if (const auto setup = Find<GameFeedbackSetup>()) setup->SetupGameFeedback();
    ResetGameClockToStart();
}

void GameHUDManager::OnUpdate() {
    // Only the loss of focus is polled; the return comes through the two events below. This runs
    // before the clock, so a pause made here already holds the clock in this frame.
    if (!Device().hasFocus) FollowAttention(false);
    if (!isPaused) AdvanceClock();
}

void GameHUDManager::SetScore(int score) {
    if (_screens) _screens->panel.ShowScore(score);
}

void GameHUDManager::SetReputation(int value, int maximum) {
    if (_screens) _screens->panel.ShowReputation(value, maximum);
    if (const auto arch = CheckpointArchGlowController::Instance())
        arch->UpdateReputationState(HudPanel::FractionOf(value, maximum));
}

void GameHUDManager::ResetGameClockToStart() {
    const auto match = MatchControl::Instance();
    SetGameTimeMinutes(match ? match->GetGameStartTimeMinutes() : TimeOfDay::kMatchStart);
}

void GameHUDManager::SetGameTimeMinutes(int minutes) {
    // Drops the part of a minute already gathered, so the newly set minute lasts its full half
    // second.
    _realTimeAccumulator = 0;
    ShowClock(TimeOfDay::Limited(minutes));
}

void GameHUDManager::SetTime(float seconds) {
    const int whole = FloorToInt(seconds);
    if (_screens) _screens->panel.ShowTime(whole / kSecondsPerMinute, whole % kSecondsPerMinute);
}

void GameHUDManager::AdvanceClock() {
    _realTimeAccumulator += Clock().RealDelta();
    // A long frame can owe several minutes. With 1.3 s gathered at 0.5 s a minute, two are due and
    // 0.3 s stays for the next frame, so no time is lost to rounding.
    const int due = FloorToInt(_realTimeAccumulator / realSecondsPerGameMinute);
    if (due <= 0) return;

    _realTimeAccumulator -= realSecondsPerGameMinute * static_cast<float>(due);
    // The displayed time wraps at midnight, while the rewards below get the minutes that passed,
    // without the wrap.
    ShowClock(SaturatingAdd(gameTimeMinutes, due) % TimeOfDay::kMinutesPerDay);
    if (const auto hourly = Economy::HourlyRewardTracker::Instance()) hourly->AddGameMinutes(static_cast<float>(due));
}

void GameHUDManager::ShowClock(int minutes) {
    gameTimeMinutes = minutes;
    if (_screens) _screens->panel.ShowTime(minutes / TimeOfDay::kMinutesPerHour, minutes % TimeOfDay::kMinutesPerHour);
}

void GameHUDManager::PauseGame() {
    // The index is stored only on the step from playing to paused. A second call would otherwise
    // store the raised position that `BringToFront` gave the panel, and resuming could not put it
    // back.
    if (!std::exchange(isPaused, true)) _panelIndexInPlay = hudPanel->SiblingIndex();
    if (const auto match = MatchControl::Instance()) {
        match->PauseGame(MatchControl::PausedBy::Hud);
    } else {
        Clock().SetTimeScale(0);
    }
    _screens->pause.LabelRestart(TutorialHooks::Current().IsRunning());
    _screens->pause.menu->Show();
    _screens->pause.Show();
    hudPanel->BringToFront();
}

void GameHUDManager::ResumeGame() {
    // Without a pause of the HUD's own there is nothing to lift, so a stray call neither resumes
    // the match nor resets the time scale.
    if (!std::exchange(isPaused, false)) return;
    // Cleared on every resume, also one by button, so that a later pause by the player is not
    // mistaken for an automatic one.
    _pausedBySystem = false;
    if (const auto match = MatchControl::Instance()) {
        match->ResumeGame(MatchControl::PausedBy::Hud);
    } else {
        Clock().SetTimeScale(1);
    }
    _screens->pause.Hide();
    hudPanel->SetSiblingIndex(_panelIndexInPlay);
}

void GameHUDManager::OnFocusChanged(bool focused) {
    FollowAttention(focused);
}

void GameHUDManager::OnBackgroundChanged(bool inBackground) {
    FollowAttention(!inBackground);
}

void GameHUDManager::FollowAttention(bool playerIsPresent) {
    // Once the match is over, looking away or coming back neither opens nor closes the pause menu.
    if (MatchState::IsOver()) return;
    if (playerIsPresent && _pausedBySystem) {
        ResumeGame();
    } else if (!playerIsPresent && !isPaused) {
        // Marks the pause as automatic, so the player's return lifts it. A pause that was already
        // open skips this branch and stays until it is closed by hand.
        _pausedBySystem = true;
        PauseGame();
    }
}

} // namespace Quillmere
