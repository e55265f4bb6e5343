/*
 * Plays whole tutorial runs and checks how they end: the number of cards read, the balance and the
 * modes unlocked. The runs vary by seed, pace, jam settings, language, pauses and the point at
 * which they are broken off. Most of the work is done by the Newcomer fixture, while a
 * ScriptedPlayer steps in where vehicles have to be handled in earnest. The reward is paid once
 * for each store, so a replay on the same data shows one card fewer and leaves the balance as it
 * was.
 */
#include <algorithm>
#include <charconv>

#include <gmock/gmock.h>

#include "drive/ScriptedPlayer.h"
#include "game/foundation/modes/GameModeManager.h"
#include "game/play/traffic/CongestionManager.h"
#include "game/play/traffic/lights/TrafficLightManager.h"
#include "game/tutorial/Newcomer.h"
#include "support/LongRun.h"

namespace Quillmere {

namespace {

using Game::GameModeManager;
using testing::Contains;
using testing::IsEmpty;
using testing::Not;

// Includes the reward card. A run that pays nothing is expected to show one fewer.
constexpr int kCardsInFirstRun = 30;
// Also the stride through the seeds, so that the groups share no seed and can run as separate
// tests.
constexpr int kSeedGroups = 4;
/// What a jam countdown has left when its card comes, at the least and at the most.
constexpr float kSecondsToWatchTheJam = 3;
// Bounds the wait for the loss as well, with one second to spare.
constexpr float kMostSecondsToWatchTheJam = 6;

/// A group of seeds, and whether the red-light offender is reported.
class AnyNewcomer : public Newcomer, public testing::WithParamInterface<std::tuple<int, bool>> {};

/// A remote configuration of the jam detector, and the language of the game.
class NewcomerUnderJamSettings : public Newcomer,
                                 public testing::WithParamInterface<std::tuple<Json::Members, const char*>> {
protected:
    /// What the jam countdown's banner says is left, in either language; none without the banner.
    static std::optional<float> JamSecondsLeft() {
        std::string detail = TextOf("TopDetailText");
        // Spanish writes a decimal comma, but from_chars knows only the point. Reading stops at
        // the first character that can't belong to the number, so "4,5 s" gives 4.5.
        std::ranges::replace(detail, ',', '.');
        float seconds = 0;
        const auto [end, error] = std::from_chars(detail.data(), detail.data() + detail.size(), seconds);
        // A text that doesn't begin with a number, or an empty one, gives no value instead of a
        // misleading 0.
        if (error != std::errc() || end == detail.data()) return std::nullopt;
        return seconds;
    }
};

/// Breaks off a run at one card, both while it is shown and just after it.
class InterruptedNewcomer : public Newcomer, public testing::WithParamInterface<std::tuple<const char*, bool>> {
protected:
    // With read false the card stays open for the test to interrupt. With read true it is closed
    // and half a second passes, so the interruption falls into what the card set going.
    void PlayToInterruption() {
        const auto [card, read] = GetParam();
        StartFromMenu();
        PlayToCard(card);
        if (!read) return;
        Continue();
        Step(0.5);
    }
};

} // namespace

TEST_P(AnyNewcomer, GoesFromAFirstStartThroughEveryLessonToTheReward) {
    reportsRedLight = std::get<bool>(GetParam());
    // Group 2 plays seeds 2, 6, 10 and so on up to 98 in a long run, and seed 2 alone in a short
    // one.
    for (int seed = std::get<int>(GetParam()); seed <= ShortOrLong(kSeedGroups, 100); seed += kSeedGroups) {
        SCOPED_TRACE(fmt::format("seed {}", seed));
        // A new folder for each seed makes each run a first start. It is removed at the end of the
        // round, after Quit.
        const TemporaryFolder freshData;
        options.runtime.dataFolder = freshData.Path();
        options.runtime.seed = seed;
        // The fixture lives through the whole loop, so the titles of the seed before must go or
        // the count would be too high.
        cardsRead.clear();
        Generator pace(seed);
        beforeMove = [&] {
            // About one move in five comes up to a second late, so the run doesn't depend on
            // instant taps.
            if (pace.Chance(0.2f)) Step(pace.Range(0, 1));
        };

        StartFromMenu();
        PlayToMenu();
        EXPECT_EQ(Count(cardsRead), kCardsInFirstRun) << testing::PrintToString(cardsRead);
        // The title after the red-light decision shows that the run took the branch this group
        // asked for.
        EXPECT_THAT(cardsRead, Contains(reportsRedLight ? "Correct!" : "Not quite"));
        EXPECT_THAT(Events("accident_spawned"), IsEmpty());
        EXPECT_EQ(Balance(), 100);
        PressPlay();
        // The Zen button can be tapped only if finishing the tutorial has unlocked the modes.
        Tap("ZenButton");
        EXPECT_TRUE(GameModeManager::Instance()->IsZen());
        EXPECT_THAT(TakeLog(LogLevel::Error), IsEmpty());
        Quit();
    }
}

// Four groups, each with and without the report, make eight tests.
INSTANTIATE_TEST_SUITE_P(Seeds, AnyNewcomer, testing::Combine(testing::Range(1, kSeedGroups + 1), testing::Bool()));

TEST_P(NewcomerUnderJamSettings, StillLearnsWhatAJamCostsAndGetsTheReward) {
    const auto& [jamSettings, language] = GetParam();
    // The settings and the language have to be in place before the game starts.
    Configure(jamSettings);
    Preset("language", language);
    StartFromMenu();
    PlayToCard("congestion");
    // The card asks the player to let the countdown run out, so there is one to watch.
    EXPECT_TRUE(CongestionManager::Instance()->IsCounting());
    // Whatever counter_seconds says, from 1 to 100000, the countdown must show 3 to 6 seconds
    // here. A missing banner counts as 0 and fails this check.
    EXPECT_GE(JamSecondsLeft().value_or(0), kSecondsToWatchTheJam) << TextOf("TopDetailText");
    EXPECT_LE(JamSecondsLeft().value_or(0), kMostSecondsToWatchTheJam) << TextOf("TopDetailText");

    const int reputationBeforeTheJam = Reputation();
    const float cardShownAt = Clock().Now();
    PlayToCard("congestion_loss");
    // The configured penalty of 0, 3 or 18 must not show here, as the lesson costs exactly one
    // point.
    EXPECT_EQ(Reputation(), reputationBeforeTheJam - 1) << "the card names one point";
    // The time includes closing the card, so at most 6 + 1 = 7 seconds may pass until the loss is
    // shown.
    EXPECT_LE(Clock().Now() - cardShownAt, kMostSecondsToWatchTheJam + 1) << "the loss follows the jam's card";
    PlayToMenu();
    for (const char* card : {"tutorial_defeat", "first_time_reward", "final_closure"})
        EXPECT_TRUE(HasRead(card)) << card;
    EXPECT_EQ(Balance(), 100);
}

// Ten settings in two languages make twenty tests. The first setting is empty and covers the
// defaults.
INSTANTIATE_TEST_SUITE_P(Configured, NewcomerUnderJamSettings,
                         testing::Combine(testing::Values(Json::Members{}, Json::Members{{"congestion.enabled", 0}},
                                                          Json::Members{{"congestion.penalty", 0}},
                                                          Json::Members{{"congestion.penalty", 3}},
                                                          Json::Members{{"congestion.penalty", 18}},
                                                          Json::Members{{"congestion.counter_seconds", 1}},
                                                          Json::Members{{"congestion.counter_seconds", 3}},
                                                          Json::Members{{"congestion.counter_seconds", 4}},
                                                          Json::Members{{"congestion.counter_seconds", 600}},
                                                          Json::Members{{"congestion.counter_seconds", 100000}}),
                                          testing::Values("en-US", "es-ES")));

TEST_F(Newcomer, FightingTheJamStillEndsInTheReward) {
    StartFromMenu();
    PlayToStep(Manager::STEP_CONGESTION);
    ScriptedPlayer player(*driver);
    // The loop in beforeMove keeps control from PlayUntil and its deadline, so a player who held
    // off the jam for good would hang the test. After 60 seconds the newcomer goes on alone and
    // lets the jam win.
    const double tiresAt = Clock().RealSeconds() + 60;
    beforeMove = [&] {
        while (!IsShown("TutorialPopup") && Clock().RealSeconds() < tiresAt) player.Move();
    };
    PlayToMenu();
    // Makes sure that the player really fought and the run didn't just wait for its defeat.
    EXPECT_GT(player.Decisions(), 5);
    EXPECT_EQ(Balance(), 100);
}

TEST_F(Newcomer, SkippingUnlocksTheModesAndPaysNothingThenOrLater) {
    StartFromMenu();
    // Skipping is tapped directly and not through Move, so cardsRead stays empty and the count
    // below is that of the later run alone.
    Tap("TutorialPopup/SecondaryButton");
    ASSERT_TRUE(IsInMenu());
    EXPECT_TRUE(GameModeManager::IsTutorialCompleted());
    EXPECT_EQ(Events("tutorial_skipped").size(), 1U);

    PressPlay();
    Tap("TutorialButton");
    PlayToMenu();
    EXPECT_EQ(Count(cardsRead), kCardsInFirstRun - 1);
    // Having skipped once, the player gets no reward even for a complete run afterwards.
    EXPECT_EQ(Balance(), 0);
}

TEST_F(Newcomer, QuittingOnTheRewardCardKeepsTheBrevinsAndAReplayPaysNoMore) {
    StartFromMenu();
    PlayToCard("first_time_reward");
    // The card is on screen but unread. The reward and the completion must be stored by then, or
    // they would be lost here.
    Quit();

    cardsRead.clear();
    StartFromMenu();
    EXPECT_TRUE(GameModeManager::IsTutorialCompleted());
    PlayToMenu();
    EXPECT_THAT(cardsRead, Not(Contains("+100 Brevins")));
    EXPECT_EQ(Balance(), 100);
}

TEST_F(Newcomer, TheRewardCardNamesOnlyTheBrevinsThatArrived) {
    Configure({{"economy.balance_cap", 100}});
    // Under a cap of 100, a balance of 60 has room for 40 of the reward. A balance of 100 has room
    // for none, so no reward card may come.
    for (const auto& [balance, reward] : {std::pair{60, "+40 Brevins"}, {100, ""}}) {
        const TemporaryFolder freshData;
        options.runtime.dataFolder = freshData.Path();
        cardsRead.clear();
        Preset("economy_brevins_balance", balance);
        StartFromMenu();
        PlayToMenu();
        EXPECT_EQ(Balance(), 100);
        const auto rewardCards =
            std::ranges::count_if(cardsRead, [](const auto& title) { return Contains(title, "Brevins"); });
        // An empty reward starts with the terminating zero, so *reward is false and no card is
        // expected.
        EXPECT_EQ(rewardCards, *reward ? 1 : 0) << "from " << balance;
        if (*reward) EXPECT_THAT(cardsRead, Contains(reward));
        Quit();
    }
}

TEST_F(Newcomer, PausingAndLosingFocusAroundEveryCardChangeNothing) {
    // Steps away in two ways, by the pause menu and by losing focus, for five seconds each. The
    // menu's Continue must be reachable even with a card open.
    const auto stepAway = [this] {
        PressPause();
        Step(5);
        EXPECT_TRUE(Driver::Locate("PauseOverlay/ModalPanel/ContinueButton").value().reachable);
        Tap("PauseOverlay/ModalPanel/ContinueButton");
        driver->SetFocus(false);
        Step(5);
        driver->SetFocus(true);
    };
    StartFromMenu();
    while (!IsInMenu()) {
        // Returns at once if reading the last card has already brought up the next one.
        PlayUntil([] { return IsShown("TutorialPopup"); });
        const std::string title = TextOf("TutorialPopup/Title");
        // Some cards pause the game and some don't, so coming back has to restore the state found
        // here and not simply resume.
        const bool wasPaused = Controller().isGamePaused;
        stepAway();
        ASSERT_EQ(TextOf("TutorialPopup/Title"), title);
        ASSERT_EQ(Controller().isGamePaused, wasPaused) << title;
        Move();
        // Reading the last card can end in the menu, where there is no pause button to tap.
        if (!IsInMenu()) stepAway();
    }
    EXPECT_EQ(Count(cardsRead), kCardsInFirstRun);
    EXPECT_EQ(Balance(), 100);
}

TEST_P(InterruptedNewcomer, RestartsFromTheWelcomeWithNothingLeftOver) {
    PlayToInterruption();
    ConfirmFromPauseMenu("RestartButton");
    // Leaves time for the restart, and for anything still pending from the broken-off lesson to
    // show itself.
    Step(6);
    EXPECT_TRUE(ShowsCard("welcome"));
    EXPECT_EQ(CurrentStep(), Manager::STEP_OPENING);
    EXPECT_EQ(Reputation(), 20);
    EXPECT_FALSE(Find<VehicleController>());
    EXPECT_FALSE(TrafficLightManager::Instance()->IsTutorialModeEnabled());
    EXPECT_EQ(Events("tutorial_restart").size(), 1U);

    // A run broken off late may have been paid already. The replay then has no reward card, 29
    // cards in place of 30, and the balance is 100 either way.
    const bool wasPaid = Balance() > 0;
    cardsRead.clear();
    PlayToMenu();
    EXPECT_EQ(Count(cardsRead), wasPaid ? kCardsInFirstRun - 1 : kCardsInFirstRun);
    EXPECT_EQ(Balance(), 100);
}

TEST_P(InterruptedNewcomer, LeavesForTheMenuAndLaterPlaysAnOrdinaryMatch) {
    PlayToInterruption();
    ConfirmFromPauseMenu("MainMenuButton");
    Step(6);
    ASSERT_TRUE(IsInMenu());
    EXPECT_FALSE(IsShown("TutorialPopup"));
    EXPECT_EQ(CurrentStep(), std::nullopt);
    // Completion and payment must go together: a run left early has neither, one left after the
    // reward has both.
    EXPECT_EQ(GameModeManager::IsTutorialCompleted(), Balance() > 0);
    EXPECT_FALSE(TrafficLightManager::Instance()->IsTutorialModeEnabled());

    // Unlocks the modes for the runs that were left too early, as Play would otherwise lead back
    // into the tutorial.
    GameModeManager::MarkTutorialCompleted();
    PressPlay();
    Tap("ArcadeButton");
    ScriptedPlayer player(*driver);
    // Wrong decisions bring the match to its game over within the 600 seconds.
    player.decidesRightly = false;
    player.Play(600);
    EXPECT_GT(player.Decisions(), 0);
    EXPECT_TRUE(IsShown("GameOverOverlay"));
    EXPECT_FALSE(IsShown("TutorialPopup"));
}

// Thirteen cards, each shown or read, make 26 tests.
INSTANTIATE_TEST_SUITE_P(AtEveryStep, InterruptedNewcomer,
                         testing::Combine(testing::Values("first_vehicle", "sheet", "sometimes_report",
                                                          "smoke_infraction", "congrats_first_report", "hint_plate",
                                                          "traffic_lights_demo", "wrong_decision_forced",
                                                          "wrong_decision_cost", "timer_intro", "timeout_loss",
                                                          "congestion_loss", "tutorial_defeat"),
                                          testing::Bool()),
                         [](const auto& test) {
                             // Gives names such as "sheet_read" and "sheet_shown", which must be
                             // unique within the suite and may hold only letters, digits and
                             // underscores.
                             return std::string(std::get<0>(test.param)) +
                                    (std::get<1>(test.param) ? "_read" : "_shown");
                         });

} // namespace Quillmere
