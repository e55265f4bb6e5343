/*
 * Checks the screens around a match: clock, reputation bar, pause menu with its questions, game
 * over with its record and currency lines, and the layout of the texts in each language. The tests
 * drive the interface by tapping named buttons and read back the texts, while reputation and score
 * are set through their managers to reach a state quickly. Losing the whole reputation is the way
 * to game over here, and a restart from there leads into the next match of the same test. Screen
 * options and presets are set before a match starts, because the match is built from them.
 */
#include "engine/locale/Locale.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "game/play/TutorialHooks.h"
#include "game/play/feedback/GameFeedbackManager.h"
#include "game/play/inspection/DecisionFeedback.h"
#include "game/play/inspection/ReputationManager.h"
#include "game/play/inspection/ScoreManager.h"
#include "game/progression/economy/CurrencyManager.h"
#include "support/MatchTest.h"

namespace Quillmere {

namespace {

class HudScreens : public Match {
protected:
    // An element that cannot be located counts as unreachable, so this also works for panels that
    // are closed.
    static bool IsReachable(std::string_view button) {
        const auto element = Driver::Locate(button);
        return element && element->reachable;
    }

    /// Every text below a panel lies inside its parent, and none over another.
    static void ExpectTidy(std::string_view panelPath) {
        const auto panel = Driver::Locate(panelPath);
        // A failed assertion leaves this helper only; the calling test carries on with its next
        // step.
        ASSERT_TRUE(panel) << panelPath;
        std::vector<ElementReport> earlier;
        for (const ElementReport& text : Interface().Report()) {
            // Texts that draw nothing have no ink to compare, and they would pass or fail for no
            // reason.
            if (text.ink.IsEmpty() || !text.object->IsInside(panel->object)) continue;
            const Rect parent = text.object->Parent()->Get<UiRect>()->ScreenRect();
            // The intersection equals the ink only if the ink lies completely within the parent,
            // so overflow on any side fails.
            EXPECT_EQ(parent.Intersection(text.ink), text.ink) << *text.text;
            // Comparing with the earlier texts alone covers each pair once and keeps a text from
            // being compared with itself.
            for (const ElementReport& other : earlier) {
                EXPECT_TRUE(text.ink.Intersection(other.ink).IsEmpty()) << *text.text << " / " << *other.text;
            }
            earlier.push_back(text);
        }
    }
};

} // namespace

TEST_F(HudScreens, TheClockFollowsRealTimeAndWrapsAtMidnight) {
    StartQuietMatch();
    SetClock(8);
    Step(30.1);
    EXPECT_EQ(TextOf("TimeValue"), "09:00");

    SetClock(23, 59);
    // A game minute lasts half a second. This one long frame moves the clock by two minutes and
    // leaves 0.3 seconds over; with the next 0.21 that makes 0.51, enough for another minute.
    driver->GetRuntime().RunFrame(1.3);
    EXPECT_EQ(TextOf("TimeValue"), "00:01");
    driver->GetRuntime().RunFrame(0.21);
    EXPECT_EQ(TextOf("TimeValue"), "00:02") << "the remainder of the long frame counts";
}

TEST_F(HudScreens, OnlyThePauseMenuStopsTheClock) {
    StartQuietMatch();
    SetClock(8);
    // Pausing through the controller leaves the clock running, so 5.1 seconds still bring ten game
    // minutes. Only the button's menu below holds it.
    Controller().PauseGame();
    Step(5.1);
    EXPECT_EQ(TextOf("TimeValue"), "08:10");
    Tap("PauseButton");
    Step(5);
    EXPECT_EQ(TextOf("TimeValue"), "08:10");
}

TEST_F(HudScreens, TheReputationBarTurnsYellowAndThenRed) {
    struct Case {
        int value;
        int maximum;
        float fill;
        Color color;
    };
    StartQuietMatch();
    const auto bar = FindObject("BarFill")->Get<Image>();
    // The limits belong to the lower colour: 0.6 is already yellow and 0.3 already red. A maximum
    // of zero must give a full green bar and not a division by zero.
    for (const Case& c :
         {Case{13, 20, 0.65f, Colors::kGreen}, Case{12, 20, 0.6f, Colors::kYellow}, Case{7, 20, 0.35f, Colors::kYellow},
          Case{6, 20, 0.3f, Colors::kRed}, Case{5, 0, 1, Colors::kGreen}}) {
        Hud().SetReputation(c.value, c.maximum);
        EXPECT_EQ(TextOf("ReputationBarText"), fmt::format("{}/{}", c.value, c.maximum));
        EXPECT_FLOAT_EQ(bar->fillAmount, c.fill);
        EXPECT_EQ(bar->color, c.color) << c.value;
    }
}

TEST_F(HudScreens, ACutOutDoesNotPushThePanelOverTheTrafficLights) {
    options.runtime.screen.topInset = 120;
    options.runtime.screen.bottomInset = 60;
    StartQuietMatch();
    const Vec2 lampTop = FindObject("TrafficLights")->Position() + Vec2{0, 0.3f};
    // The panel's lower edge has to stay above the lamps. Flip turns the y of the point round so
    // that both are measured in the same direction.
    EXPECT_LT(Driver::Flip(Driver::PointOfWorld(lampTop)).y, Driver::Locate("HUDPanel").value().rect.min.y);
}

TEST_F(HudScreens, LookingAwayPausesButComingBackLiftsOnlyThatPause) {
    StartQuietMatch();
    driver->SetFocus(false);
    EXPECT_TRUE(IsShown("PauseOverlay"));
    driver->SetFocus(true);
    EXPECT_EQ(Clock().TimeScale(), 1);

    // This pause is the player's own, so losing and regaining the focus must leave it in place
    // until the button is tapped again.
    Tap("PauseButton");
    driver->SetFocus(false);
    driver->SetFocus(true);
    EXPECT_EQ(Clock().TimeScale(), 0);
    Tap("PauseButton");
    EXPECT_EQ(Clock().TimeScale(), 1);

    // Without an amount the whole reputation goes and the match is over, and then looking away
    // must not put the pause menu on top.
    LoseReputation();
    driver->SetFocus(false);
    EXPECT_FALSE(IsShown("PauseOverlay"));
}

TEST_F(HudScreens, RestartingAndLeavingAskFirst) {
    StartQuietMatch();
    LoseReputation(2);
    Tap("PauseButton");
    // The path is needed because the game over panel has a button of the same name.
    Tap("ModalPanel/RestartButton");
    EXPECT_FALSE(IsShown("HUDPanel"));
    Tap("NoButton");
    EXPECT_TRUE(IsReachable("PauseButton"));
    EXPECT_EQ(Reputation(), 18);

    // The declined question about the main menu must leave nothing behind, or the yes to the
    // restart below would leave the match as well.
    Tap("MainMenuButton");
    Tap("NoButton");
    Tap("ModalPanel/RestartButton");
    Tap("YesButton");
    EXPECT_EQ(Scenes().CurrentName(), "SampleScene") << "yes answers only the last question";
    EXPECT_EQ(Reputation(), 20);
    EXPECT_EQ(Clock().TimeScale(), 1);

    Tap("PauseButton");
    Tap("MainMenuButton");
    Tap("YesButton");
    EXPECT_EQ(Scenes().CurrentName(), "MainMenu");
    EXPECT_EQ(Clock().TimeScale(), 1);
}

TEST_F(HudScreens, TheHowToPlayPanelComesToTheFrontEveryTime) {
    StartQuietMatch();
    Tap("PauseButton");
    // A panel brought to the front only when first opened would pass the first visit and be
    // covered on a later one.
    for (int visit = 0; visit < 3; ++visit) {
        Tap("OptionsButton");
        Tap("InstructionsButton");
        ASSERT_TRUE(IsReachable("InstrCloseButton")) << visit;
        Tap("InstrCloseButton");
        Tap("CloseOptionsIcon");
        EXPECT_TRUE(IsReachable("PauseButton"));
    }
}

TEST_F(HudScreens, GameOverNamesTimeoutsBeforeJamsBeforeWrongDecisions) {
    // Each call ends a match and restarts from its game over panel, so the next call also shows
    // that the causes of the previous match were forgotten.
    const auto causeAfter = [&](bool timeout, bool jam) {
        if (timeout) ReputationManager::Instance()->ReportVehicleTimeout();
        if (jam) ReputationManager::Instance()->ApplyCongestionPenalty();
        LoseReputation();
        const std::string cause = TextOf("GameOverCause");
        Tap("GameOverPanel/RestartButton");
        return cause;
    };
    StartQuietMatch();
    EXPECT_EQ(causeAfter(true, true), "Cause: unchecked vehicles");
    EXPECT_EQ(causeAfter(false, true), "Cause: traffic jams");
    EXPECT_EQ(causeAfter(false, false), "Cause: wrong decisions");
}

TEST_F(HudScreens, TheRecordLineComparesWithTheBestFromBeforeTheMatch) {
    // When there is no new record the second text is empty, which leaves the trailing space in the
    // joined line.
    const auto recordLineAfter = [&](int score) {
        ScoreManager::Instance()->AddPoints(score);
        LoseReputation();
        return TextOf("GameOverBestScore") + " " + TextOf("GameOverNewRecord");
    };
    StartQuietMatch();
    EXPECT_EQ(recordLineAfter(120), "Personal best: 120 New personal best!");
    Restart();
    // Equalling the best is not a record. The comparison uses the best from before the match, as
    // the score just reached would otherwise always match it.
    EXPECT_EQ(recordLineAfter(120), "Personal best: 120 ");
    Tap("GameOverPanel/RestartButton");
    EXPECT_EQ(recordLineAfter(150), "Personal best: 150 New personal best!");
}

TEST_F(HudScreens, EachMatchPaysItsHoursAndStreaksOnce) {
    StartQuietMatch();
    const auto wallet = Economy::CurrencyManager::Instance();
    for (int match = 1; match <= 2; ++match) {
        // Ten correct reports complete two rows of five, worth one brevin each.
        for (int report = 0; report < 10; ++report) ReputationManager::Instance()->ReportCorrectDecision();
        // At 30 seconds to the game hour, 95 seconds complete three hours, which pay 30 brevins.
        // With the two for streaks each match adds 32.
        Step(95); // three game hours and a little
        LoseReputation();
        // The screen is already up; asking for it again must not pay the match a second time.
        Hud().ShowGameOverScreen(0);
        EXPECT_EQ(TextOf("GameOverCurrencyMatch"), "+30 brevins for the match");
        EXPECT_EQ(TextOf("GameOverCurrencyStreak"), "+2 brevins for streaks");
        EXPECT_EQ(wallet->GetBalance(), 32 * match);
        Tap("GameOverPanel/RestartButton");
        QuietenRoad();
    }
}

TEST_F(HudScreens, ASingleBrevinIsNamedInTheSingular) {
    StartQuietMatch();
    for (int report = 0; report < 5; ++report) ReputationManager::Instance()->ReportCorrectDecision();
    LoseReputation();
    EXPECT_EQ(TextOf("GameOverCurrencyStreak"), "+1 brevin for streaks");
}

TEST_F(HudScreens, DuringTheTutorialRestartingRestartsTheTutorial) {
    // Stands in for the tutorial: it reports itself as running and counts how often it is told to
    // restart.
    struct Lesson : Component, TutorialHooks {
        int restarts = 0;
        bool IsRunning() const override { return true; }
        void RestartTutorial() override { ++restarts; }
    };
    StartQuietMatch();
    const auto lesson = CreateObjectWith<Lesson>("Lesson");
    Tap("PauseButton");
    EXPECT_EQ(TextOf("RestartText"), "RESTART TUTORIAL");
    Tap("ModalPanel/RestartButton");
    Tap("YesButton");
    EXPECT_EQ(lesson->restarts, 1);
    EXPECT_FALSE(IsShown("PauseOverlay"));
}

TEST_F(HudScreens, EveryTextFitsInBothLanguagesOnShortAndTallScreens) {
    for (const std::string& language : StringTables::Available()) {
        for (const float height : {1440.0f, 1920.0f, 2400.0f}) {
            SCOPED_TRACE(fmt::format("{} at {}", language, height));
            options.runtime.screen.size = {1080, height};
            Preset("language", language);
            Preset("stats.snapshot.v1", ""); // so that the score is a new record every time
            StartQuietMatch();
            // Adding to the personal best guarantees a new record and also makes the score at
            // least six digits long, a demanding case for the layout.
            ScoreManager::Instance()->AddPoints(GameManager::PersonalBest() + 123456);
            Hud().SetScore(Score());
            ExpectTidy("HUDPanel");

            Tap("PauseButton");
            ExpectTidy("PauseOverlay");
            for (const char* button : {"ModalPanel/RestartButton", "MainMenuButton"}) {
                Tap(button);
                ExpectTidy("ConfirmationOverlay");
                Tap("NoButton");
            }
            Tap("ContinueButton");

            for (int report = 0; report < 5; ++report) ReputationManager::Instance()->ReportCorrectDecision();
            // A little over one game hour, so that the game over screen has a line for hours as
            // well as one for streaks.
            Step(31);
            LoseReputation();
            EXPECT_NE(TextOf("GameOverNewRecord"), "");
            ExpectTidy("GameOverOverlay");
        }
    }
}

TEST_F(HudScreens, EveryFeedbackPopupFitsInBothLanguages) {
    using namespace GameFeedbackManager;
    using namespace DecisionFeedback;
    for (const std::string& language : StringTables::Available()) {
        Preset("language", language);
        StartQuietMatch();
        const auto offender = Spawn(kLeft, TipoDenuncia::CircularNoPermitido);
        const auto darkLamp = Spawn(kRight, TipoDenuncia::LucesFundidas);
        darkLamp->Object().SetName("FireEngine");
        ReputationManager::Instance()->ReportCorrectDecision();
        // Popups within one entry are raised without a step between them, so whatever they leave
        // on screen together is checked as a whole.
        const std::function<void()> pairsOfPopups[] = {
            [&] { ShowDecisionResult(offender, false, true), ShowVehicleTimeoutPenalty(offender); },
            [&] { ShowDecisionResult(offender, true, false), ShowAccidentWarning(2, 10); },
            [&] { ShowDecisionResult(darkLamp, true, true), ShowDecisionResult(darkLamp, false, false); },
            [&] { ShowEmergencyVehicleSuccess(darkLamp, 50, 3), ShowEmergencyVehicleTimeout(darkLamp, 1); },
            [&] { ShowDecisionResult(offender, false, false), ShowAccidentPenalty(2, 15, 1); },
            [&] { ShowDecisionResult(offender, true, true), ShowTowTruckStarted(2); },
            ShowReputationRecovery,
            [] { ShowCongestionCounter(10); },
            [] { ShowJamPenalty(1); },
            [] { ShowJamPenalty(12); },
        };
        for (const auto& show : pairsOfPopups) {
            show();
            Step(0.3);
            ExpectTidy("GameFeedbackUI");
        }
        // Wrong or missing text keys would be listed here, so this covers the lookups made by all
        // the popups in the current language.
        EXPECT_EQ(Locale().Misses(), std::vector<std::string>{});
    }
}

} // namespace Quillmere
