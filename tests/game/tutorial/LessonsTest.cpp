/*
 * Plays the tutorial up to one lesson at a time and checks what that lesson allows, shows and
 * costs. A test lets the Newcomer fixture tap its way to a card or step, then takes over with its
 * own taps and waits. Cards are left open on arrival, so a test has to call Continue before time
 * or taps can act on the lesson itself. Reputation starts at 20, and the expected values count
 * down from there.
 */
#include <gmock/gmock.h>

#include "engine/locale/Locale.h"
#include "game/foundation/modes/GameModeManager.h"
#include "game/play/inspection/ReputationManager.h"
#include "game/play/spawning/VehicleSpawner.h"
#include "game/play/traffic/CongestionManager.h"
#include "game/play/traffic/lights/TrafficLightManager.h"
#include "game/play/vehicles/TimeoutPopup.h"
#include "game/tutorial/Newcomer.h"
#include "support/LongRun.h"

namespace Quillmere {

namespace {

using testing::IsEmpty;

// True if the button is found, enabled and within a tap's reach. An element without an
// interactable state makes value() throw, so this is for buttons only.
bool CanPress(std::string_view button) {
    const auto found = Driver::Locate(button);
    return found && found->interactable.value() && found->reachable;
}

// The union of rect and ink equals the rect only if no part of the text sticks out of it.
void ExpectTextFits(std::string_view path) {
    const ElementReport text = Driver::Locate(path).value();
    EXPECT_EQ(text.rect.Union(text.ink), text.rect) << *text.text;
}

} // namespace

TEST_F(Newcomer, EveryCardIsTranslatedAndFits) {
    for (const char* language : {"es-ES", "en-US"}) {
        Preset("language", language);
        // The flag starts out true, so the Spanish run lets the red-light offender pass and the
        // English run reports it.
        reportsRedLight = !reportsRedLight;
        // Move calls this before it does anything else, thus while a card is still open.
        beforeMove = [] {
            if (!IsShown("TutorialPopup")) return;
            ExpectTextFits("TutorialPopup/Title");
            ExpectTextFits("TutorialPopup/Body");
        };
        StartFromMenu();
        // StartFromMenu taps English if the language panel shows, which would otherwise turn the
        // Spanish run into an English one unnoticed.
        ASSERT_EQ(Locale().Selected(), language);
        PlayToMenu();
        EXPECT_THAT(Locale().Misses(), IsEmpty());
        Quit();
    }
}

TEST_F(Newcomer, TheFirstVehicleWaitsForEverAndItsSheetIsExplainedOnce) {
    StartFromMenu();
    PlayToCard("tap_to_inspect");
    Continue();
    // A minute goes by, yet the vehicle stays and no second one comes.
    Step(60);
    const auto vehicle = WaitingVehicle();
    ASSERT_TRUE(vehicle);
    EXPECT_EQ(FindAll<VehicleController>().size(), 1U);

    TapOn(vehicle);
    Step(1);
    EXPECT_TRUE(ShowsCard("sheet"));
    EXPECT_FALSE(IsShown("PassButton"));
    Continue();
    // Opened a second time, the sheet must come without its card, so that its button can be
    // pressed.
    Tap("CloseModalButton");
    TapOn(vehicle);
    EXPECT_FALSE(CanPress("ReportButton"));
    ASSERT_TRUE(CanPress("PassButton"));

    Tap("PassButton");
    EXPECT_FALSE(IsShown("TutorialPopup"));
    PlayToCard("congrats_first_pass");
    // The reference outlives the vehicle and tests false once that is gone.
    EXPECT_FALSE(vehicle);
}

TEST_F(Newcomer, TheThreeCasesEachGetTheirHintAndCanOnlyBeReportedInAnyOrder) {
    StartFromMenu();
    PlayToStep(Manager::STEP_THREE_CASES);
    // Gives the three vehicles time to arrive, one in each lane.
    Step(15);
    // The first entry spells out std::pair to give the list its type. The order of the lanes is
    // arbitrary, as the test's name promises.
    for (const auto& [lane, hint] :
         {std::pair(kRight, "hint_license"), {kLeft, "hint_revision"}, {kCentre, "hint_plate"}}) {
        TapOn(FindIf<VehicleController>([&](const VehicleController& vehicle) { return vehicle.currentLane == lane; }));
        ASSERT_TRUE(ShowsCard(hint)) << hint;
        Continue();
        EXPECT_FALSE(CanPress("PassButton"));
        Tap("ReportButton");
    }
    EXPECT_TRUE(ShowsCard("traffic_lights_intro"));
    EXPECT_EQ(Reputation(), 20);
    // Three vehicles waiting at once must not set off the jam countdown in this lesson.
    EXPECT_THAT(Events("congestion_counter_start"), IsEmpty());
}

TEST_F(Newcomer, TheCentreLightGoesThroughItsColoursAndStaysRedForTheOffender) {
    using enum TrafficLightManager::TLState;
    StartFromMenu();
    PlayToCard("traffic_lights_demo");
    Continue();
    // The steps add up: green is seen at 1.3 s, amber at 2.8 s and red at 3.8 s after the card is
    // closed. The next card is there by 4.2 s.
    for (const auto& [seconds, state] : {std::pair(1.3, Green), {1.5, Amber}, {1.0, Red}}) {
        Step(seconds);
        EXPECT_EQ(TrafficLightManager::StateOf(kCentre), state);
        EXPECT_FALSE(IsShown("TutorialPopup"));
    }
    Step(0.4);
    ASSERT_TRUE(ShowsCard("traffic_lights_instinct"));
    Continue();
    // Half a minute without a change shows that the light no longer runs through its cycle.
    Step(30);
    EXPECT_EQ(TrafficLightManager::StateOf(kCentre), Red);

    Decide(WaitingVehicle(), Verdict::Pass);
    EXPECT_TRUE(ShowsCard("traffic_lights_decision_wrong"));
    EXPECT_EQ(Reputation(), 19);
    const auto decisions = Events("tutorial_traffic_lights_violation_decision");
    ASSERT_EQ(decisions.size(), 1U);
    EXPECT_EQ(decisions[0]["result"], "wrong");
    EXPECT_EQ(decisions[0]["reported"], false);
    Continue();
    EXPECT_FALSE(TrafficLightManager::Instance()->IsTutorialModeEnabled());
}

TEST_F(Newcomer, WithoutARedLightOffenderTheRunClosesUnpaid) {
    StartFromMenu();
    PlayToCard("traffic_lights_instinct");
    // With the spawner gone no offender can come, so the tutorial has to close without this lesson
    // and without the reward.
    Find<VehicleSpawner>()->Object().Destroy();
    Continue();
    EXPECT_TRUE(ShowsCard("final_closure"));
    PlayToMenu();
    EXPECT_TRUE(Game::GameModeManager::IsTutorialCompleted());
    EXPECT_EQ(Balance(), 0);
}

TEST_F(Newcomer, TheForcedMistakeAndTheCountdownEachCostOnePoint) {
    StartFromMenu();
    PlayToCard("wrong_decision_forced");
    EXPECT_FALSE(Controller().isGamePaused);
    // On the way Move reads the forced card and makes the mistake, which takes the reputation from
    // 20 to 19.
    PlayToCard("wrong_decision_cost");
    EXPECT_EQ(Reputation(), 19);

    PlayToCard("timer_intro");
    Continue();
    TapOn(WaitingVehicle());
    EXPECT_FALSE(IsShown("PassButton"));
    // The countdown must end between 2.8 s and 3.1 s: 19 points before, 18 after.
    Step(2.8);
    EXPECT_EQ(Reputation(), 19);
    Step(0.3);
    EXPECT_TRUE(ShowsCard("timeout_loss"));
    EXPECT_EQ(Reputation(), 18);
    EXPECT_FALSE(Find<TimeoutPopup>());
}

TEST_F(Newcomer, TheVehicleUnderTheForcedMistakeCardCanBeTappedAndPassedOnASheetOverTheCard) {
    StartFromMenu();
    PlayToCard("wrong_decision_forced");
    const auto vehicle = WaitingVehicle();
    ASSERT_TRUE(vehicle);

    TapOn(vehicle);
    ASSERT_TRUE(IsShown("PassButton"));
    const auto sheet = Driver::Locate("ModalPanel").value().object;
    const auto board = Driver::Locate("TutorialPopup/Board").value();
    // A tap in the middle of the card's board must land in the sheet, otherwise the card would
    // swallow taps meant for the sheet.
    EXPECT_TRUE(Interface().HitAt(board.rect.Centre())->IsInside(sheet));
    EXPECT_TRUE(CanPress("CloseModalButton"));
    ASSERT_TRUE(CanPress("PassButton"));
    Tap("PassButton");
    EXPECT_EQ(Reputation(), 19);
    EXPECT_TRUE(ShowsCard("wrong_decision_cost"));
}

TEST_F(Newcomer, NobodyLeavesBeforeTheJamAndTheDefeatCardHasTheScreenToItself) {
    StartFromMenu();
    PlayToCard("congestion_loss");
    EXPECT_EQ(Events("checkpoint_timer_timeout").size(), 1U); // that of the lesson before
    // Move opens no sheet from STEP_TIMEOUT_WAIT on, so the points are lost by waiting alone.
    PlayUntil([] { return Reputation() < 5; });
    EXPECT_TRUE(Find<TimeoutPopup>());

    PlayToCard("tutorial_defeat");
    EXPECT_FALSE(Find<TimeoutPopup>());
    EXPECT_FALSE(IsShown("GameOverOverlay"));
    PlayToCard("final_closure");
    EXPECT_TRUE(Controller().isGamePaused);
}

TEST_F(Newcomer, TheJamCardComesWithACountdownOnTheScreenThatRunsOut) {
    for (int seed = 1; seed <= ShortOrLong(8, 100); ++seed) {
        SCOPED_TRACE(fmt::format("seed {}", seed));
        options.runtime.seed = seed;
        StartFromMenu();
        PlayToCard("congestion");
        EXPECT_TRUE(ShowsText("seconds until the penalty"));
        // The number of stops so far is the index of the next one: after 2 stops, stops[2] belongs
        // to this card's countdown. It is taken before Continue lets that countdown run.
        const std::size_t stopsBefore = Events("congestion_counter_stop").size();
        Continue();
        PlayUntil([this] { return HasRead("congestion_loss") || ShowsCard("congestion_loss"); });
        const auto stops = Events("congestion_counter_stop");
        ASSERT_GT(stops.size(), stopsBefore);
        EXPECT_NE(stops[stopsBefore]["result"], Json("canceled")) << testing::PrintToString(stops[stopsBefore]);
        Quit();
    }
}

TEST_F(Newcomer, TheDefeatActsOnceHoweverManyLossesFollow) {
    StartFromMenu();
    PlayToCard("congestion");
    Continue();
    PlayUntil([] { return static_cast<bool>(WaitingVehicle()); });
    // The sheet is open when the defeat comes, to show that the defeat closes it.
    TapOn(WaitingVehicle());
    ASSERT_TRUE(IsShown("PassButton"));
    LoseReputation();
    // Another loss before the next frame must not disturb the defeat that is already due.
    TutorialHooks::Current().NotifyLaneOvercrowding(-1, 0);
    Step();
    ASSERT_TRUE(ShowsCard("tutorial_defeat"));
    EXPECT_FALSE(IsShown("PassButton"));

    Continue();
    // Losses after the defeat must neither bring its card back nor pay twice: the run has moved on
    // to the reward, and the balance is 100.
    ReputationManager::Instance()->ReportIncorrectDecision();
    TutorialHooks::Current().NotifyReputationZero();
    Step();
    EXPECT_TRUE(ShowsCard("first_time_reward"));
    EXPECT_EQ(Balance(), 100);
}

} // namespace Quillmere
