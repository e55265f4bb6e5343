// A run's beginning and end, and the rules that hold in every lesson.

#include "game/tutorial/TutorialManager.h"

#include "engine/Engine.h"
#include "engine/scene/Scenes.h"
#include "game/foundation/SceneNames.h"
#include "game/foundation/analytics/Analytics.h"
#include "game/foundation/modes/GameModeManager.h"
#include "game/foundation/screen/UISetup.h"
#include "game/play/match/GameManager.h"
#include "game/play/vehicles/VehicleController.h"
#include "game/tutorial/SpawnerAPI.h"

namespace Quillmere::Tutorial {

using Game::GameModeManager;

void TutorialManager::Install() {
    Local<TutorialHooks::Factory>().ensure = [] { Ensure(); };
}

void TutorialManager::Describe(Schema& schema) {
    schema.Command("DebugTrafficLightsStatus", DebugTrafficLightsStatus);
}

void TutorialManager::OnCreate() {
    // An instance that fails the claim stops here, so a match's end reaches EndRun through the
    // lasting one alone.
    if (!ClaimLastingInstance()) return;
    GameModeManager::Ensure()->OnMatchEnded.Connect(*this, [this] { EndRun(); });
}

void TutorialManager::OnDestroy() {
    // The test keeps a surplus instance, as it is destroyed, from lifting the override that the
    // lasting one holds for its run.
    if (Instance() == this) SpawnerAPI::ClearSpecialsOverride();
}

std::optional<TutorialManager::Step> TutorialManager::CurrentStep() const {
    return _run.running ? std::optional(_run.step) : std::nullopt;
}

// EndRun comes first because it stops an earlier script and resets _run. Setting `running` before
// it would be undone.
void TutorialManager::StartTutorial() {
    EndRun();
    _canvas = UISetup::FindCanvas();
    _run.running = true;
    SpawnerAPI::SetSpecialsOverride(false);
    Run(PlayLessons());
}

Routine TutorialManager::PlayLessons() {
    co_await ShowWelcome();
    co_await TeachFirstPass();
    co_await TeachFirstReport();
    co_await StartThreeInfractionsPhase();
    co_await StartTrafficLightTutorial();
    // With the run over, the later lessons would place vehicles and write steps into a cleared
    // state.
    if (!_run.running) co_return;
    co_await StartWrongDecisionPhase();
    co_await StartTimerEscapePhase();
    co_await StartCongestionPhase();
    // The short countdowns now drain the reputation, and `NotifyReputationZero` plays the ending.
}

// The new run starts after the match has been told to restart. A match end signalled during that
// call leads to EndRun, which would wipe a run begun earlier.
void TutorialManager::RestartTutorial() {
    EndRun();
    SpawnerAPI::StopSpawning();
    Analytics::Track("tutorial_restart", {{"result", "success"}, {"source", "pause_menu"}});
    if (const auto match = GameManager::Instance()) match->RestartGame();
    StartTutorial();
}

// Marking completion here also gives up the first-time reward, since ShowDefeat pays it only while
// the tutorial is not yet completed.
void TutorialManager::SkipTutorial() {
    GameModeManager::MarkTutorialCompleted();
    Analytics::Track("tutorial_skipped", {{"result", "skip"}});
    SpawnerAPI::StartSpawning();
    EndRunAndLoadMenu();
}

// The order matters. The script is stopped first, because a ShowPopup that waits for its card to
// vanish would otherwise go on to the next step. The state is reset before the card closes, so
// ClosePopup finds no active run and leaves the match paused or running as it was.
void TutorialManager::EndRun() {
    StopRoutines();
    FinishTrafficLightTutorial();
    _run = {};
    ClosePopup();
}

void TutorialManager::EndRunAndLoadMenu() {
    EndRun();
    Scenes().Load(kMainMenuScene);
}

Ref<VehicleController> TutorialManager::PlaceLoneVehicle(bool reportable) {
    using namespace SpawnerAPI;
    StopSpawning();
    ClearLane(kLeft);
    ClearLane(kRight);
    const auto vehicle = SpawnTutorialVehicle(kCentre, reportable);
    // Done at once, before the vehicle reaches the line. A null vehicle is ignored by the set and
    // returned as it is.
    _run.timersDisabled.Add(vehicle);
    return vehicle;
}

// Tests for "at least", so a wait for step 2 also ends if the run has already moved on to step 3
// when it is checked.
Until TutorialManager::WaitForStep(Step step) const {
    return Until([this, step] { return _run.step >= step; });
}

Until TutorialManager::WaitVehicleAtLine(Ref<VehicleController> vehicle) {
    return Until([vehicle] { return vehicle && vehicle->isInCheckpoint; });
}

// The reference turns null when the vehicle is destroyed, so a null one ends the wait at once.
Until TutorialManager::WaitVehicleDestroyed(Ref<VehicleController> vehicle) {
    return Until([vehicle] { return !vehicle; });
}

bool TutorialManager::ShouldDisableTimerFor(Ref<VehicleController> vehicle) const {
    return _run.timersDisabled.Contains(vehicle);
}

bool TutorialManager::ShouldForceApproveOnly(Ref<VehicleController> vehicle) const {
    return _run.approveOnlyVehicles.Contains(vehicle);
}

bool TutorialManager::ShouldForceReportOnly(Ref<VehicleController> vehicle) const {
    return _run.reportOnlyVehicles.Contains(vehicle);
}

// The three calls each test for their own lesson: the opening by its steps, the bystanders by the
// timeout steps, the short wait by `shortTimersActive`. The null check here covers them all, as
// they use the vehicle without one.
void TutorialManager::OnVehicleEnteredCheckpoint(Ref<VehicleController> vehicle) {
    if (!vehicle || !_run.running) return;
    NoteOpeningArrival(vehicle);
    KeepBystanderWaiting(vehicle);
    ShortenWait(*vehicle);
}

} // namespace Quillmere::Tutorial
