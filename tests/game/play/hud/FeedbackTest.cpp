/*
 * Checks the two feedback popups of a match: the bottom panel, which answers a decision, and the
 * top panel, which tells of jams, accidents and reputation lost. Some tests call the popup
 * functions directly, others bring a vehicle to the line and decide on it, so that the text comes
 * out of the real inspection. Steps between showing and reading give the panels time to fade in,
 * and opacity and position are compared to follow the animation.
 */
#include "engine/ui/Ui.h"
#include "game/play/feedback/GameFeedbackManager.h"
#include "game/play/inspection/DecisionFeedback.h"
#include "game/play/inspection/ReputationManager.h"
#include "support/MatchTest.h"

namespace Quillmere {

namespace {

using namespace GameFeedbackManager;
using namespace DecisionFeedback;

class Feedback : public Match {
protected:
    Feedback() { StartQuietMatch(); }

    static GameFeedbackUI& Popups() { return *GameFeedbackUI::Instance(); }
    static UiRect& Bottom() { return *FindObject("GameFeedbackPanel")->Get<UiRect>(); }
    static float Opacity(std::string_view panel) { return FindObject(panel)->Get<CanvasGroup>()->alpha; }

    // Without an infraction the vehicle is in order. The half second lets the popup appear before
    // its texts are read.
    void DecideAndLook(std::optional<TipoDenuncia> infraction, Verdict verdict) {
        Decide(SpawnAndWaitAtLine(kCentre, infraction), verdict);
        Step(0.5);
    }
};

} // namespace

TEST_F(Feedback, TheBottomPopupFadesInHoldsAndRisesAwayOnGameTime) {
    // Remembered before anything is shown, because the popup moves the panel and has to bring it
    // back here.
    const Vec2 rest = Bottom().AnchoredPosition();
    Popups().ShowIncorrectDecision("first");
    Step(0.1);
    EXPECT_NEAR(Opacity("GameFeedbackPanel"), 0.5f, 0.1f);
    Step(2.25);
    EXPECT_NEAR(Bottom().AnchoredPosition().y, rest.y + 25, 8);

    // The first popup is still rising at this point. The second has to start over at once,
    // invisible and at the resting place, instead of going on from halfway.
    Popups().ShowIncorrectDecision("second");
    EXPECT_EQ(Opacity("GameFeedbackPanel"), 0);
    EXPECT_EQ(Bottom().AnchoredPosition(), rest);
    Step(1);
    Controller().PauseGame();
    Step(10);
    EXPECT_EQ(Opacity("GameFeedbackPanel"), 1);
    Controller().ResumeGame();
    // With the second before the pause this makes 2.6 seconds of game time, enough to finish. The
    // ten paused seconds do not count, or the panel would have been gone by then.
    Step(1.6);
    EXPECT_FALSE(Popups().IsShowing());
    EXPECT_EQ(Bottom().AnchoredPosition(), rest);
}

TEST_F(Feedback, TheJamCounterStaysUntilItIsReplacedOrHidden) {
    ShowJamPenalty(1);
    // A negative count is shown as 0s, and the counter also clears the loss value that the jam
    // penalty had set.
    ShowCongestionCounter(-3);
    Step(10);
    EXPECT_EQ(TextOf("TopDetailText"), "Clear the jam (0s)");
    EXPECT_EQ(TextOf("TopRepLossValue"), "");

    ShowJamPenalty(1);
    Step(1);
    EXPECT_EQ(TextOf("TopRepLossValue"), "-1");
    EXPECT_FALSE(IsShown("TopRightIcon"));

    ShowCongestionCounter(5);
    HideCongestionCounter();
    EXPECT_EQ(Opacity("GameFeedbackTopPanel"), 0);
}

TEST_F(Feedback, TableTextsGetTheirCountsAndSeconds) {
    // The comma operator steps first and reads the text afterwards, so each call sees the popup
    // shown just before it.
    const auto detail = [&] { return Step(0.5), TextOf("TopDetailText"); };
    ShowAccidentWarning(3, 10);
    EXPECT_EQ(detail(), "Clear the 3-vehicle accident");
    EXPECT_TRUE(IsShown("TopRightIcon"));
    // The seconds are rounded to the nearest whole number, so 14.7 reads as 15.
    ShowAccidentPenalty(3, 14.7f, 1);
    EXPECT_EQ(detail(), "Accident ignored for 15s");
    ShowTowTruckStarted(2);
    EXPECT_EQ(detail(), "Picking up 2 crashed vehicles");
}

TEST_F(Feedback, CorrectReportsCountUpToAReputationPoint) {
    DecideAndLook(TipoDenuncia::Humos, Verdict::Report);
    EXPECT_EQ(TextOf("BottomPoints"), fmt::format("+{} points", Score()));
    EXPECT_EQ(TextOf("BottomReasonText"), "Reported: Excessive smoke");
    EXPECT_EQ(TextOf("BottomRightUpper"), "1/5");
    EXPECT_EQ(Bottom().Size().y, 240);

    DecideAndLook({}, Verdict::Pass);
    EXPECT_EQ(TextOf("BottomRightUpper"), "");
    EXPECT_EQ(Bottom().Size().y, 160);

    // The report above was the first and these are the second to fourth, so the next one is the
    // fifth and shows the point won instead of 5/5. The pass in between neither counts nor resets
    // the row.
    for (int report = 2; report < 5; ++report) ReputationManager::Instance()->ReportCorrectDecision();
    DecideAndLook(TipoDenuncia::SinMatricula, Verdict::Report);
    EXPECT_EQ(TextOf("BottomRightUpper"), "+1");
}

TEST_F(Feedback, AWrongDecisionSaysWhatWasRight) {
    DecideAndLook(TipoDenuncia::LicenciaCaducada, Verdict::Pass);
    EXPECT_EQ(TextOf("BottomPoints"), "You should have reported it for:\nExpired license");
    EXPECT_EQ(TextOf("BottomRightUpper"), "-1");
    DecideAndLook({}, Verdict::Report);
    EXPECT_EQ(TextOf("BottomPoints"), "This vehicle was in order");
}

TEST_F(Feedback, ABurntOutLampIsExplainedAwayByDay) {
    DecideAndLook(TipoDenuncia::LucesFundidas, Verdict::Pass);
    EXPECT_EQ(TextOf("BottomPoints"), "No points");
    EXPECT_EQ(Events("fine_lights_neutral").size(), 1U);

    DecideAndLook(TipoDenuncia::LucesFundidas, Verdict::Report);
    EXPECT_EQ(TextOf("TopDetailText"), "Not an offense in daylight");
    // Still 19 after both decisions: passing the vehicle cost nothing and only the report took a
    // point.
    EXPECT_EQ(Reputation(), 19);
    EXPECT_EQ(TextOf("TopRepLossValue"), "-1");
    EXPECT_EQ(Events("fine_lights_detected").at(0)["result"], Json("fail"));
}

TEST_F(Feedback, LessTimeLeftEarnsMorePoints) {
    const auto vehicle = SpawnAndWaitAtLine();
    // With the wait starting now, no time has passed and the duration set in the loop is exactly
    // the time left.
    vehicle->checkpointWaitTime = Clock().Now();
    // The pairs fit 21 minus the seconds rounded up, held between 10 and 20: 9.5 becomes 10 and
    // gives 11, while 12 would give 9 and is raised to 10.
    for (const auto [secondsLeft, points] :
         {std::pair{12.0f, 10}, {9.5f, 11}, {5.0f, 16}, {2.0f, 19}, {0.5f, 20}, {0.0f, 20}}) {
        vehicle->checkpointWaitDuration = secondsLeft;
        EXPECT_EQ(PointsForCorrectDecision(vehicle), points) << secondsLeft;
    }
}

TEST_F(Feedback, PopupsAndCountdownsNeverTakeATap) {
    SpawnAndWaitAtLine();
    ShowCongestionCounter(5);
    Popups().ShowCorrectDecision("reason", "points", "");
    Step(0.5);
    for (const char* element : {"TopMainText", "TopLeftIcon", "BottomTitle", "BottomReasonText", "TimerMain"}) {
        EXPECT_FALSE(Interface().HitAt(Driver::Locate(element).value().rect.Centre())) << element;
    }
}

TEST_F(Feedback, AnAuthoredLayoutIsFilledInPlaceOfTheBuiltPanel) {
    Popups().Object().Destroy();
    ShowJamPenalty(1); // nowhere to show it

    const auto panel = Ui::Group(FindObject("GameCanvas"), "Authored");
    Ui::Label(panel, "Words");
    const auto icon = Ui::Icon(panel, "Icon", {});
    panel.Object().Add<GameFeedbackUI>([&](GameFeedbackUI& popups) {
        popups.autoCreateUI = false;
        popups.leftFeedbackIcon = icon;
    });
    // Only the icon is assigned to a field; the label has to be found in the hierarchy for the
    // text to land in it.
    Popups().ShowIncorrectDecision("why");
    Step(0.5);
    EXPECT_EQ(TextOf("Authored/Words"), "why");
    EXPECT_TRUE(icon->sprite) << "a placeholder stands in for the missing sprite";
}

} // namespace Quillmere
