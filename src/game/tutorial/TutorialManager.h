#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Singleton.h"
#include "game/play/TutorialHooks.h"
#include "game/tutorial/Card.h"
#include "game/tutorial/VehicleSet.h"

namespace Quillmere {
class Canvas;
} // namespace Quillmere

namespace Quillmere::UI::TutorialPopupBuilder {
struct Refs;
} // namespace Quillmere::UI::TutorialPopupBuilder

namespace Quillmere::Tutorial {

/// Runs the scripted tutorial inside a real match. A run is one routine that plays the lessons in turn: it shows cards,
/// places vehicles and waits for the player, whose moves the hooks note down. Each lesson has its script and its hooks
/// in a file of "lessons/". The manager outlives scenes, but a run ends with its match.
class TutorialManager : public Singleton<TutorialManager>, public TutorialHooks {
public:
    /// How far a run has come. Steps only go forward.
    enum Step {
        STEP_OPENING = 0,
        STEP_EXPECT_FIRST = 1,
        STEP_FIRST_IN_CHECKPOINT = 2,
        STEP_FIRST_APPROVED = 3,
        STEP_SECOND_IN_CHECKPOINT = 4,
        STEP_SECOND_REPORTED = 5,
        STEP_THREE_CASES = 100, ///< lasts through the lesson on the lights
        STEP_WRONG_DECISION = 300,
        STEP_WRONG_DECISION_POST = 301,
        STEP_TIMEOUT_WAIT = 400,
        STEP_TIMEOUT_DONE = 401,
        STEP_CONGESTION = 500,
    };

    /// A start-up hook: lets the match controller make the tutorial when it needs one.
    static void Install();

    /// Nothing while no run is active.
    std::optional<Step> CurrentStep() const;

    bool IsRunning() const override { return _run.running; }
    void StartTutorial() override;
    void RestartTutorial() override;

    bool IsSelectionBlockedNow() const override { return _run.blockSelection; }
    bool ShouldDisableTimerFor(Ref<VehicleController> vehicle) const override;
    bool ShouldForceApproveOnly(Ref<VehicleController> vehicle) const override;
    bool ShouldForceReportOnly(Ref<VehicleController> vehicle) const override;
    bool ShouldShowPreSheetPopup(Ref<VehicleController> vehicle) override;
    void ShowPreSheetPopup(const std::function<void()>& onContinue) override;

    void OnVehicleEnteredCheckpoint(Ref<VehicleController> vehicle) override;
    void NotifyVehicleTimeout(Ref<VehicleController> vehicle) override;
    void NotifyFirstVehicleApproved(Ref<VehicleController> vehicle) override;
    void NotifyVehicleApproved(Ref<VehicleController> vehicle) override;
    void NotifySecondVehicleReported(Ref<VehicleController> vehicle) override;
    void NotifyVehicleReported(Ref<VehicleController> vehicle) override;
    void NotifyTrafficLightDecision(Ref<VehicleController> vehicle, bool wasReported) override;
    void NotifyReputationZero() override;
    int JamCountdownSeconds(int configured) const override;
    void NotifyLaneOvercrowding(int lane, int vehicleCount) override;

    static void DebugTrafficLightsStatus();
    void Describe(Schema& schema) override;

private:
    /// All that a run knows. With these values the hooks answer as if there were no tutorial.
    struct RunState {
        bool running = false;
        Step step = STEP_OPENING;
        bool blockSelection = false;
        VehicleSet timersDisabled;
        VehicleSet approveOnlyVehicles;
        VehicleSet reportOnlyVehicles;
        /// Those whose sheet has yet to be explained by a card.
        VehicleSet preSheetDue;
        Ref<VehicleController> pendingPreSheetVehicle;

        Ref<VehicleController> firstVehicle;
        Ref<VehicleController> secondVehicle;
        bool wantSecondVehicleDenounceable = false;
        VehicleSet threeCaseVehicles;
        int threeCaseReportedCount = 0;
        Ref<VehicleController> trafficLightViolatorVehicle;
        std::optional<bool> violatorWasReported;
        Ref<VehicleController> wrongDecisionVehicle;
        Ref<VehicleController> timeoutVehicle;
        bool jamPenalised = false;
        bool shortTimersActive = false;
        bool defeated = false;
    };

    void OnCreate() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

    // The run.
    Routine PlayLessons();
    void SkipTutorial();
    void EndRun();
    void EndRunAndLoadMenu();
    void PauseAllVehiclesAndTimers();

    // What the scripts are written in.
    /// Holds the match under a card until the player goes on. With `onSkip` the card also offers to skip the tutorial.
    /// `values` take the place of "{0}", "{1}" and so on in the card's texts. A card that writes a count of something
    /// takes the form of its texts for `count`.
    Routine ShowPopup(Card card, std::function<void()> onSkip = {}, std::vector<std::string> values = {},
                      std::optional<int> count = {});
    /// Puts a card in the place of the one on screen, without holding the match for it.
    std::shared_ptr<UI::TutorialPopupBuilder::Refs> BuildPopup(const Card& card, std::function<void()> onSkip = {},
                                                               const std::vector<std::string>& values = {},
                                                               std::optional<int> count = {});
    /// Under the sheet, which then covers it.
    static void PutBehindSheet(Ref<SceneObject> card);
    void ClosePopup();
    Routine ExplainThenOpenSheet(Card card, std::function<void()> openSheet);
    /// Stops the traffic and sends one vehicle, without a countdown, down the centre lane. A reportable one smokes.
    Ref<VehicleController> PlaceLoneVehicle(bool reportable);
    Until WaitForStep(Step step) const;
    static Until WaitVehicleAtLine(Ref<VehicleController> vehicle);
    static Until WaitVehicleDestroyed(Ref<VehicleController> vehicle);

    // The lessons, in order.
    Routine ShowWelcome();
    Routine TeachFirstPass();
    Routine TeachFirstReport();
    void NoteOpeningArrival(Ref<VehicleController> vehicle);
    static Card SheetExplanation();

    Routine StartThreeInfractionsPhase();
    void TrySpawnThreeCases();
    static Card HintFor(const VehicleController& vehicle);

    Routine StartTrafficLightTutorial();
    bool SpawnViolatorVehicleForTrafficLight();
    static void FinishTrafficLightTutorial();

    Routine StartWrongDecisionPhase();
    void ShowWrongDecisionForcedArrivalPopup();

    Routine StartTimerEscapePhase();
    void KeepBystanderWaiting(Ref<VehicleController> arrival) const;

    Routine StartCongestionPhase();
    Routine MonitorCongestionVehicles();
    void StartShortTimers();
    void ShortenWait(VehicleController& vehicle) const;

    Routine ShowDefeat();
    Routine FinalizeTutorialAndReturnToMenu();

    RunState _run;
    Ref<Canvas> _canvas;
    Ref<SceneObject> _currentPopup;
};

} // namespace Quillmere::Tutorial
