/*
 * Carries a match from scene load to result. Each load clears the pauses and the game over state;
 * outside the menu it then sets the clock, begins a match and, depending on the mode, starts the
 * tutorial or shows a first-time card. Pausing, ending and restarting change a few flags, and
 * those changes end in ApplyTimeScale, which derives the clock's scale from them. The systems of a
 * scene are looked up at each use instead of being kept, because this object outlives the scene.
 */
#include "game/play/match/GameManager.h"

#include "engine/Engine.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "game/foundation/SceneNames.h"
#include "game/foundation/config/ConfigAccess.h"
#include "game/foundation/leaderboard/LeaderboardManager.h"
#include "game/foundation/modes/GameModeManager.h"
#include "game/foundation/screen/UISetup.h"
#include "game/foundation/ui/TutorialPopupBuilder.h"
#include "game/foundation/ui/feedback/GameFeedbackUI.h"
#include "game/play/TutorialHooks.h"
#include "game/play/accidents/AccidentManager.h"
#include "game/play/accidents/AccidentUIManager.h"
#include "game/play/hud/GameHUDManager.h"
#include "game/play/inspection/CheckpointManager.h"
#include "game/play/inspection/ModalManager.h"
#include "game/play/inspection/ReputationManager.h"
#include "game/play/inspection/ScoreManager.h"
#include "game/play/inspection/VehicleSelector.h"
#include "game/play/spawning/VehicleSpawner.h"
#include "game/play/traffic/CongestionManager.h"
#include "game/play/vehicles/VehicleController.h"
#include "game/progression/ProgressionServices.h"
#include "game/progression/missions/MissionsService.h"
#include "game/progression/stats/StatsBootstrap.h"

namespace Quillmere {

using Game::GameMode;
using Game::GameModeManager;

namespace {

constexpr int kFrameRateCap = 60;
constexpr std::string_view kNoRushSeenKey = "ZenFirstTimeSeen";

void BootLeaderboard() {
    const auto leaderboard = LeaderboardManager::Ensure();
    leaderboard->EnsureInitializedAsync();
    const std::string name = LeaderboardManager::GetLocalPlayerName();
    if (!IsBlank(name)) leaderboard->TryUpdatePlayerNameAsync(name);
}

void EndMatchInModeManager() {
    if (const auto modes = GameModeManager::Instance()) modes->EndMatch();
}

void EnterMainMenu() {
    // A match left halfway has not been through GameOver, so the mode manager is told here; after
    // a GameOver it is told a second time.
    EndMatchInModeManager();

    const auto canvas = UISetup::FindCanvas();
    const auto background = canvas ? canvas->Object().FindChild("BG") : nullptr;
    if (!background || !background->Get<UiRect>()) return;
    background->Get<UiRect>()->SetAnchoredPosition({0, 0});
    background->localScale = {1, 1};
}

void EnsureTutorialAndStart() {
    // Runs before Current() is asked, so that a tutorial made by the factory can already be in
    // place.
    if (const auto& ensure = Local<TutorialHooks::Factory>().ensure) ensure();
    TutorialHooks::Current().StartTutorial();
}

void ResetCoreSystems() {
    if (const auto checkpoint = Find<CheckpointManager>()) checkpoint->ResetCheckpointSystem();
    if (const auto spawner = Find<VehicleSpawner>()) {
        spawner->ResetSpawnerStatistics();
        spawner->BoostFirstSpawnDelaysForAllLanes();
    }
    // Ensured, where the others are reset only if they exist.
    CongestionManager::Ensure();
    if (const auto score = ScoreManager::Instance()) score->ResetScore();
    if (const auto reputation = ReputationManager::Instance()) reputation->ResetReputation();
    if (const auto accidents = Accidents::AccidentManager::Instance()) accidents->ResetAccidentSystem();
}

void ResetHudAndFeedback() {
    if (const auto hud = Find<GameHUDManager>()) {
        hud->HideGameOverScreen();
        hud->ResetGameClockToStart();
    }
    if (const auto popups = GameFeedbackUI::Instance()) popups->HideAllFeedback();
}

void RefreshHud() {
    const auto hud = Find<GameHUDManager>();
    if (!hud) return;
    if (const auto score = ScoreManager::Instance()) score->ShowOnHud();
    if (const auto reputation = ReputationManager::Instance())
        hud->SetReputation(reputation->currentReputation, reputation->maxReputation);
}

// The payload is taken by value so that the mode can be added to it; without a mode manager the
// event goes out without one.
void RecordStatistic(std::string_view event, Json::Members payload) {
    if (const auto modes = GameModeManager::Instance()) payload.emplace_back("mode", PublicName(modes->CurrentMode()));
    Stats::Track(event, std::move(payload));
}

} // namespace

void GameManager::Describe(Schema& schema) {
    schema.Field("gameSpeed", gameSpeed)
        .Field("gameStartHour", gameStartHour)
        .Field("gameStartMinute", gameStartMinute);
    schema.Field("extraVehicleSpawnChance", extraVehicleSpawnChance);
    schema.Field("extraVehicleDelayMin", extraVehicleDelayMin).Field("extraVehicleDelayMax", extraVehicleDelayMax);
}

void GameManager::OnCreate() {
    // An instance that fails to claim the place stops here, and so neither takes over match
    // control nor reacts to scene loads.
    if (!ClaimLastingInstance()) return;
    BecomeMatchControl();
    Scenes().onLoaded.Connect(*this, [this](const std::string& sceneName) { OnSceneLoaded(sceneName); });
}

void GameManager::OnStart() {
    ConfigAccess::SubscribeUpdated(*this,
                                   [this](const Json& values, const std::string& version, const std::string& source) {
                                       OnConfigUpdated(values, version, source);
                                   });
    Clock().frameRateCap = kFrameRateCap;
    ReputationManager::Ensure();
    Accidents::AccidentManager::Ensure();
    Accidents::AccidentUIManager::Ensure();
    BootLeaderboard();
    EnsureProgressionServices();
}

void GameManager::OnSceneLoaded(const std::string& sceneName) {
    // Comes before either branch, so that a pause or game over from the last scene cannot hold the
    // new one at a time scale of 0.
    SetRunning();
    if (sceneName == kMainMenuScene) {
        EnterMainMenu();
    } else {
        EnterGameplay();
    }
}

void GameManager::EnterGameplay() {
    // On the first match of a run no configuration has been applied yet, and the clock is about to be set.
    ApplyClockStart(ConfigAccess::GetValuesSnapshot());
    BeginMatch(false);
    // The task is not awaited, so the mode checks below do not wait for it to finish.
    ReapplyConfig();

    const auto modes = GameModeManager::Instance();
    if (modes && modes->CurrentMode() == GameMode::Tutorial) EnsureTutorialAndStart();
    if (modes && modes->IsZen()) ShowNoRushFirstTimePopupIfNeeded();
}

void GameManager::ShowNoRushFirstTimePopupIfNeeded() {
    const auto canvas = UISetup::FindCanvas();
    // The key is written only when the player continues, so someone who leaves with the card still
    // open will see it again.
    if (!canvas || Prefs().GetInt(kNoRushSeenKey) == 1) return;

    const auto card = UI::TutorialPopupBuilder::Build(canvas, {"UI", "zen_first_title", "Modo sin prisa"},
                                                      {"UI", "zen_first_body",
                                                       "Sin temporizadores. Se penaliza atasco incluso con <=10% "
                                                       "reputación. Disfruta a tu ritmo en el Modo sin prisa."});
    // RestartGame tests this reference to decide whether the new match has to be paused again.
    _noRushCard = card->panel;
    PauseGame();
    card->onContinue = [match = Ref(this)] {
        Prefs().SetInt(kNoRushSeenKey, 1);
        Prefs().Save();
        match->ResumeGame();
    };
}

// Shared by scene load and restart. Running state comes first, which also lifts any pause, and the
// mode manager hears of the match last, when score, reputation and HUD have been reset.
void GameManager::BeginMatch(bool destroyVehicles) {
    SetRunning();
    TrackMatchStart();
    ResetCoreSystems();
    if (destroyVehicles) ForEach<VehicleController>([](VehicleController& vehicle) { vehicle.Object().Destroy(); });
    ResetHudAndFeedback();
    if (const auto modes = GameModeManager::Instance()) modes->BeginMatch();
}

void GameManager::RestartGame() {
    StopRoutines();
    if (const auto sheet = Find<ModalManager>()) sheet->CloseModal();
    // The sheet was closed just above, so the selector only restores the glow and forgets its
    // vehicle, before BeginMatch destroys the vehicles.
    if (const auto selector = Find<VehicleSelector>()) selector->DeselectVehicle(false);
    BeginMatch(true);
    if (_noRushCard) PauseGame(); // the pause menu can be reached past the card, which is still to be read
    // Shows score and reputation again one frame later, once the resets of this frame are done.
    After(NextFrame(), RefreshHud);
}

void GameManager::GameOver() {
    // Lets only the first call of a match through, so its end is recorded once; SetRunning clears
    // the flag for the next match.
    if (std::exchange(isGameOver, true)) return;
    PauseGame();

    // Kept in a field because the result may be shown later, when a hidden HUD comes back, and
    // must still be the score at the end.
    _finalScore = ScoreManager::Instance() ? ScoreManager::Instance()->score : 0;
    _finalScoreSent = false;
    // Has to precede the end of the match in the mode manager, since the event takes its mode from
    // there.
    TrackMatchEnd(_finalScore);
    EndMatchInModeManager();
    Missions::MissionsService::NotifyMatchCompleted();
    if (const auto hud = Find<GameHUDManager>()) ShowGameOver(*hud);
    Log::Info("GAME OVER - Puntuación final: {}", _finalScore);
}

void GameManager::ShowGameOver(GameHUDManager& hud) {
    hud.ShowGameOverScreen(_finalScore);
    // Showing the result again repeats the screen but does not send the score twice.
    if (std::exchange(_finalScoreSent, true)) return;
    if (const auto leaderboard = LeaderboardManager::Instance()) leaderboard->SubmitScoreAsync(_finalScore);
}

void GameManager::TrackMatchStart() {
    _matchStartUnscaledTime = Clock().RealSeconds();
    // Read before play starts, so that a new record can still be compared with the old one
    // afterwards.
    _bestScoreBeforeMatch = PersonalBest();
    RecordStatistic(Stats::GameEventNames::MatchStart, {});
}

void GameManager::TrackMatchEnd(int finalScore) const {
    // Measured in real time, so pauses count and the game speed does not: 90 real seconds at
    // double speed give 90, not 180. The lower bound keeps a negative duration out of the
    // statistics.
    const int seconds = std::max(0, RoundToInt(Clock().RealSeconds() - _matchStartUnscaledTime));
    RecordStatistic(Stats::GameEventNames::MatchEnd, {{"score", finalScore}, {"duration_s", seconds}});
}

void GameManager::PauseGame(PausedBy holder) {
    HoldPause(holder, true);
}

void GameManager::ResumeGame(PausedBy holder) {
    HoldPause(holder, false);
}

// Each holder has its own flag, so one cannot lift the other's pause: if both hold it and the HUD
// resumes, the match stays paused. The flags do not count, so two pauses by the same holder end
// with one resume.
void GameManager::HoldPause(PausedBy holder, bool held) {
    (holder == PausedBy::Hud ? _pausedByHud : _pausedByMatch) = held;
    isGamePaused = _pausedByHud || _pausedByMatch;
    ApplyTimeScale();
}

void GameManager::SetRunning() {
    _pausedByHud = _pausedByMatch = isGamePaused = isGameOver = false;
    ApplyTimeScale();
}

void GameManager::SetGameSpeed(float speed) {
    gameSpeed = speed;
    ApplyTimeScale();
}

void GameManager::ApplyTimeScale() const {
    // A negative speed is treated like 0 and gives the normal rate, so stopping the match takes a
    // pause.
    const bool runsAtGameSpeed = gameSpeed > 0 && Scenes().CurrentName() != kMainMenuScene;
    // Pause and game over win over everything else: a speed of 2 gives 0 while paused, 2 in play
    // and 1 in the menu.
    Clock().SetTimeScale(isGamePaused || isGameOver ? 0 : runsAtGameSpeed ? gameSpeed : 1);
}

} // namespace Quillmere
