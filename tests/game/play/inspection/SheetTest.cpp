#include "engine/locale/Locale.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/ui/Ui.h"
#include "game/play/TutorialHooks.h"
#include "game/play/accidents/Collision.h"
#include "game/play/glow/VehicleGlowController.h"
#include "game/play/inspection/ModalManager.h"
#include "game/play/inspection/ReputationManager.h"
#include "game/play/inspection/VehicleSelector.h"
#include "game/play/inspection/VehicleSelectorInputSystem.h"
#include "game/play/vehicles/papers/VehicleData.h"
#include "support/MatchTest.h"

namespace Quillmere {
namespace {

using enum TipoDenuncia;
using Outcome = VehicleGlowController::DecisionOutcome;

/// A tutorial whose answers the test sets.
class Lesson : public Component, public TutorialHooks {
public:
    bool approveOnly = false;
    bool explanationDue = false;
    std::function<void()> onContinue;
    int defeats = 0;

    bool IsRunning() const override { return true; }
    bool ShouldForceApproveOnly(Ref<VehicleController>) const override { return approveOnly; }
    bool ShouldShowPreSheetPopup(Ref<VehicleController>) override { return explanationDue; }
    // Keeps the callback instead of calling it, so the sheet stays closed until the test chooses
    // to continue.
    void ShowPreSheetPopup(const std::function<void()>& next) override { onContinue = next; }
    void NotifyReputationZero() override { ++defeats; }
};

class Sheet : public Match {
protected:
    // Taps the vehicle but does not check that the sheet opened, because some tests use it where a
    // tap must leave the sheet closed.
    Ref<VehicleController> OpenSheet(std::optional<TipoDenuncia> infraction = {}) {
        const auto vehicle = SpawnAndWaitAtLine(kCentre, infraction);
        TapOn(vehicle);
        return vehicle;
    }
    static bool IsOpen() { return IsShown("ModalPanel/ContentPanel"); }
};

TEST_F(Sheet, ADecisionMovesReputationScoreAndGlowAndReleasesTheVehicle) {
    struct Case {
        std::optional<TipoDenuncia> infraction;
        Verdict verdict;
        int reputationChange;
        int points;
        int streak;
        Outcome outcome;
    };
    // The rows share one match, so the streak carries over: the correct report raises it to 1, the
    // two accepted passes leave it there, and the first wrong verdict sets it to 0. LucesFundidas
    // may be passed without loss but earns no points, while reporting it costs a point of
    // reputation.
    const Case cases[]{
        {Humos, Verdict::Report, 0, 16, 1, Outcome::DeniedCorrect},
        {{}, Verdict::Pass, 0, 16, 1, Outcome::ApprovedCorrect},
        {LucesFundidas, Verdict::Pass, 0, 0, 1, Outcome::ApprovedCorrect},
        {LucesFundidas, Verdict::Report, -1, 0, 0, Outcome::DeniedIncorrect},
        {SinMatricula, Verdict::Pass, -1, 0, 0, Outcome::ApprovedIncorrect},
    };
    StartQuietMatch();
    for (const Case& test : cases) {
        const int reputation = Reputation();
        const int score = Score();
        const auto vehicle = SpawnAndWaitAtLine(kCentre, test.infraction);
        // Points are compared exactly, so each row is judged with the same time left on the timer.
        vehicle->ForceRestartCheckpointTimer(5.2f);
        Decide(vehicle, test.verdict);
        EXPECT_EQ(Reputation() - reputation, test.reputationChange);
        EXPECT_EQ(Score() - score, test.points);
        EXPECT_EQ(ReputationManager::Instance()->GetConsecutiveCorrectDecisions(), test.streak);
        EXPECT_FALSE(IsOpen());
        Step(0.5);
        const auto glow = vehicle->Get<VehicleGlowController>();
        EXPECT_TRUE(glow->HasAnyGlowMaterial());
        EXPECT_EQ(glow->CurrentGlowColor(), glow->GetColorForOutcome(test.outcome));
        // The reference turns false once the vehicle is gone, so the next row does not begin with
        // this one still on the road.
        EXPECT_TRUE(StepUntil([&] { return !vehicle; }));
    }
}

TEST_F(Sheet, OnlyATapOnAWaitingVehicleInARunningMatchOpensIt) {
    StartQuietMatch();
    const auto vehicle = Spawn(kLeft);
    // The vehicle is on the road but not yet waiting, which is the first reason to refuse a tap. A
    // paused match and a panel covering the screen follow.
    ASSERT_TRUE(StepUntil([&] { return vehicle->Position().y < 0; }));
    TapOn(vehicle);
    EXPECT_FALSE(IsOpen());

    const auto neighbour = SpawnAndWaitAtLine(kCentre);
    Controller().PauseGame();
    TapOn(vehicle);
    Controller().ResumeGame();
    // The panel is transparent but stretched over the whole canvas, so it takes the tap although
    // the vehicle can still be seen.
    const auto cover = Ui::Panel(FindObject("GameCanvas"), "Cover", Colors::kClear).Stretch();
    TapOn(vehicle);
    cover->Hide();
    EXPECT_FALSE(IsOpen());

    Find<VehicleSelector>()->touchRadius = 3;
    // The tap lies between the two vehicles, 0.6 of the gap from the first and 0.4 from the
    // neighbour. With the wider radius the nearer one is selected.
    driver->Tap(Driver::PointOfWorld(Lerp(vehicle->Position(), neighbour->Position(), 0.6f)));
    EXPECT_EQ(Find<ModalManager>()->GetCurrentVehicle(), neighbour);
    Tap("CloseModalButton");
    EXPECT_FALSE(IsOpen());
    EXPECT_TRUE(neighbour->isInCheckpoint);
    // The earlier event carries lane 1, the centre. Closing without a verdict is recorded as a
    // decision event as well, with its own action.
    ASSERT_EQ(Events("decision").size(), 2U);
    EXPECT_EQ(Events("decision")[0]["lane"], Json(1));
    EXPECT_EQ(Events("decision")[1]["action"], Json("close_modal"));
}

TEST_F(Sheet, ClosesWhenItsVehicleTimesOutCrashesOrIsGone) {
    // Each ending is applied while the sheet is open. The last one sets the timer to zero, so it
    // runs out in the step that follows.
    const std::function<void(VehicleController&)> endings[]{
        [](VehicleController& vehicle) { vehicle.Object().Destroy(); },
        [](VehicleController& vehicle) { Accidents::Collision::Wreck(vehicle); },
        [](VehicleController& vehicle) { vehicle.ForceRestartCheckpointTimer(0); },
    };
    StartQuietMatch();
    for (const auto& end : endings) {
        const auto vehicle = OpenSheet();
        ASSERT_TRUE(IsOpen());
        end(*vehicle);
        Step(0.1);
        EXPECT_FALSE(IsOpen());
        QuietenRoad();
    }
}

TEST_F(Sheet, OpeningItTwiceStillGivesTheGlowBack) {
    StartQuietMatch();
    const auto vehicle = OpenSheet();
    // The sheet takes the glow away while it is open, so this second opening finds it already off.
    // If that state were saved as the one to restore, closing would leave the vehicle without its
    // glow.
    Find<ModalManager>()->OpenModal(vehicle);
    Step(0.5);
    EXPECT_FALSE(vehicle->Get<VehicleGlowController>()->HasAnyGlowMaterial());
    Tap("CloseModalButton");
    EXPECT_TRUE(vehicle->Get<VehicleGlowController>()->HasAnyGlowMaterial());
}

TEST_F(Sheet, CountsDownUnlessTheModeHasNoTimers) {
    StartQuietMatch();
    OpenSheet()->ForceRestartCheckpointTimer(6);
    Step(2);
    // Six seconds less the two just stepped leave 4.0.
    EXPECT_EQ(TextOf("TimerRow/TimerText"), "4.0");
    Quit();

    // With the first-time card marked as seen, no card holds the match and the vehicle can reach
    // the line.
    Preset("ZenFirstTimeSeen", 1);
    StartQuietMatch("Zen");
    OpenSheet();
    // The row itself remains in this mode; its icon is shown and the number is missing.
    EXPECT_TRUE(IsShown("TimerRow/LeftIcon"));
    EXPECT_FALSE(IsShown("TimerRow/TimerText"));
}

TEST_F(Sheet, ThePictureIsDrawnOnlyWhileItIsOpenAndIntoOneTexture) {
    StartQuietMatch();
    const auto vehicle = OpenSheet();
    const auto camera = FindObject("PreviewCamera")->Get<Camera>();
    // Holding the pointer keeps the first texture alive, so the comparison after reopening can
    // succeed only if the same texture is used again.
    const std::shared_ptr<Texture> texture = camera->target;
    EXPECT_EQ(camera->Position(), vehicle->Position());
    EXPECT_EQ(std::pair(texture->Width(), texture->Height()), std::pair(340, 576));
    Tap("CloseModalButton");
    EXPECT_FALSE(camera->IsRunning());
    TapOn(vehicle);
    EXPECT_EQ(Find<RawImage>()->texture, texture);
}

TEST_F(Sheet, TheLongestPapersStayOnTheirCardsInBothLanguages) {
    StartQuietMatch();
    const auto papers = SpawnAndWaitAtLine()->Get<VehicleData>();
    // September has the longest month name in both Spanish and English. The day comes first in
    // these dates, so 01/09 is shown as September.
    papers->revisionDate = papers->licenciaCaducidad = "01/09/2028";
    papers->driverName = "Carmen Roldán";
    TapOn(papers);
    for (const auto& [language, month] : {std::pair("es-ES", "Septiembre 2028"), {"en-US", "September 2028"}}) {
        // The language changes while the sheet is open, so the text already on the cards must be
        // rewritten in place.
        Locale().Select(language);
        Step();
        for (const auto& [area, name] : {std::pair("InfoArea", "VehicleInfo"), {"DriverInfoArea", "DriverInfo"}}) {
            const ElementReport text = Driver::Locate(fmt::format("{}/{}", area, name)).value();
            const Rect card = Driver::Locate(fmt::format("{}/Card", area)).value().rect;
            EXPECT_TRUE(text.text->ends_with(month));
            // The union equals the card only when the inked area lies wholly inside it; a single
            // letter over the edge would make the union larger.
            EXPECT_EQ(card.Union(text.ink), card) << language << " " << name;
        }
    }
}

TEST_F(Sheet, TheTutorialCanExplainFirstForceAVerdictAndTakeOverDefeat) {
    StartQuietMatch();
    const auto lesson = CreateObjectWith<Lesson>();
    lesson->explanationDue = lesson->approveOnly = true;
    const auto vehicle = OpenSheet(Humos);
    EXPECT_FALSE(IsOpen());
    // Cleared before continuing, so that a further question about the explanation is answered with
    // no and the sheet can open.
    lesson->explanationDue = false;
    lesson->onContinue();
    // Reporting would be the right verdict for this infraction, but the tutorial allows approval
    // only, so the vehicle stays in the checkpoint.
    Tap("ReportButton");
    EXPECT_TRUE(vehicle->isInCheckpoint);

    // Leaves one point, which the wrong pass below uses up. The tutorial is told of the defeat and
    // the match does not end.
    LoseReputation(Reputation() - 1);
    Tap("PassButton");
    EXPECT_EQ(lesson->defeats, 1);
    EXPECT_FALSE(Controller().isGameOver);
}

TEST_F(Sheet, ThePlainSelectorSelectsWithoutOpeningIt) {
    StartQuietMatch();
    // The usual selector is removed first, so that only the plain one answers the tap. It keeps
    // the selection to itself and leaves the sheet closed.
    Find<VehicleSelector>()->Destroy();
    const auto selector = CreateObjectWith<VehicleSelectorInputSystem>();
    const auto vehicle = OpenSheet();
    EXPECT_EQ(selector->GetSelectedVehicle(), vehicle);
    EXPECT_FALSE(IsOpen());
    EXPECT_TRUE(FindObject("TouchIndicator"));
    Step(0.4);
    EXPECT_FALSE(FindObject("TouchIndicator"));
    // A tap on a spot without a vehicle clears the selection.
    driver->Tap(Driver::PointOfWorld({0, 2}));
    EXPECT_FALSE(selector->HasSelectedVehicle());
}

} // namespace
} // namespace Quillmere
