/*
 * Follows a match through its whole life: configured start, restart, game over, scene changes and
 * the card that can hold it at the beginning. Configuration arrives either from the server shortly
 * after loading or directly through the controller. The clock's time scale is the usual evidence,
 * with 0 for a held match and 1 for normal speed, next to the texts on the HUD.
 */
#include "engine/scene/Scenes.h"
#include "game/foundation/modes/GameModeManager.h"
#include "game/play/inspection/ScoreManager.h"
#include "online/OnlineServices.h"
#include "support/MatchTest.h"

namespace Quillmere {

TEST_F(Match, TheFirstMatchOfARunStartsAtTheConfiguredHour) {
    Configure({{"rc_game_start_hour", 22}, {"rc_game_start_minute", 30}});
    StartMatch();
    Step(0.25);
    EXPECT_EQ(TextOf("TimeValue"), "22:30") << "the values came from the server after the scene had loaded";

    Quit();
    StartMatch();
    EXPECT_EQ(TextOf("TimeValue"), "22:30") << "the values came from the cache";
}

TEST_F(Match, ConfiguredValuesAreLimited) {
    StartQuietMatch();
    Controller().ApplyConfig(Json::Object({{"rc_game_speed", -2},
                                           {"rc_game_start_hour", 30},
                                           {"rc_game_start_minute", -1},
                                           {"extra_vehicle_spawn_chance", 7},
                                           {"extra_vehicle_delay_min", 2},
                                           {"extra_vehicle_delay_max", 1}}));

    // The speed of -2 is raised to 0, yet the clock's scale is still 1, so such a value does not
    // freeze the game.
    EXPECT_EQ(Controller().gameSpeed, 0);
    EXPECT_EQ(Clock().TimeScale(), 1);
    EXPECT_EQ(Controller().extraVehicleSpawnChance, 1);
    // A minimum of 2 above a maximum of 1 is put right by exchanging the two.
    EXPECT_EQ(Controller().extraVehicleDelayMin, 1);
    EXPECT_EQ(Controller().extraVehicleDelayMax, 2);
    Controller().RestartGame();
    // Hour 30 is cut to 23 and minute -1 raised to 0. The restart comes first because the start
    // time is read when a match begins.
    EXPECT_EQ(TextOf("TimeValue"), "23:00");
}

TEST_F(Match, LaneDelaysAreTakenOnlyAsAPairAndMayComeAsText) {
    const auto vehiclesOnTheRoadWith = [&](const Json::Members& values) {
        StartMatch();
        // Gives the values from the server time to arrive first, so that they do not replace those
        // applied next.
        Step(0.25);
        Controller().ApplyConfig(Json::Object(values));
        Controller().RestartGame();
        Step(30);
        return FindAll<VehicleController>().size();
    };
    // The lane values are passed as one string holding JSON, not as an object. 900000 milliseconds
    // are 15 minutes, far longer than the 30 seconds played.
    const Json never = R"({"left": 900000, "center": 900000.5, "right": 900000})";
    // A minimum without its maximum is ignored, so traffic keeps coming and passes three vehicles.
    // With both set, the long delay holds and at most three appear.
    EXPECT_GT(vehiclesOnTheRoadWith({{"spawn.per_lane.delay_min_ms", never}}), 3U);
    EXPECT_LE(vehiclesOnTheRoadWith({{"spawn.per_lane.delay_min_ms", never}, {"spawn.per_lane.delay_max_ms", never}}),
              3U);
}

TEST_F(Match, GameOverFreezesTheMatchAndSubmitsTheScoreOnce) {
    StartQuietMatch();
    ScoreManager::Instance()->AddPoints(150);
    LoseReputation();
    // Points, a second game over and a resume all come after the end; none may change the 150
    // points or set the clock running again.
    ScoreManager::Instance()->AddPoints(50);
    Controller().GameOver();
    Controller().ResumeGame();
    Step(1);

    EXPECT_EQ(Clock().TimeScale(), 0);
    EXPECT_FALSE(Game::GameModeManager::Instance()->IsInMatch());
    EXPECT_EQ(TextOf("GameOverScore"), "Final Score: 150");
    const auto entry = Online().GetPlayerScore("Quillmere_Beta");
    ASSERT_TRUE(StepUntil([&] { return entry.IsDone(); }));
    EXPECT_EQ(entry.Result().value().score, 150);
}

TEST_F(Match, ARestartClearsTheRoadTheSheetAndTheHud) {
    StartQuietMatch();
    // Earns points and the next line costs reputation, so the values checked after the restart
    // differ from those before it.
    Decide(SpawnAndWaitAtLine(kLeft), Verdict::Pass);
    LoseReputation(3);
    TapOn(SpawnAndWaitAtLine());
    ASSERT_TRUE(IsShown("ContentPanel"));

    Controller().RestartGame();
    Step();
    EXPECT_FALSE(Find<VehicleController>());
    EXPECT_FALSE(IsShown("ContentPanel"));
    EXPECT_EQ(TextOf("ScoreValue"), "0");
    EXPECT_EQ(TextOf("ReputationBarText"), "20/20");
    EXPECT_EQ(TextOf("TimeValue"), "08:00");
}

TEST_F(Match, TheControllerOutlivesScenesAndTheMenuRunsAtNormalSpeed) {
    Configure({{"rc_game_speed", 2}});
    StartQuietMatch();
    const auto controller = GameManager::Instance();
    EXPECT_EQ(Clock().TimeScale(), 2);

    Scenes().Load("MainMenu");
    Step();
    // The configured speed of 2 belongs to the match; the menu goes back to 1, and the speed
    // returns with the match scene.
    EXPECT_EQ(Clock().TimeScale(), 1);
    EXPECT_FALSE(Game::GameModeManager::Instance()->IsInMatch());

    Scenes().Load("SampleScene");
    Step();
    // Loading the match scene again must leave a single controller, the same object as before.
    EXPECT_EQ(FindAll<GameManager>(), std::vector{controller});
    EXPECT_EQ(Clock().TimeScale(), 2);
    EXPECT_TRUE(Game::GameModeManager::Instance()->IsInMatch());
}

TEST_F(Match, TheNoRushCardHoldsTheMatchUntilItIsReadAndNeverReturns) {
    StartMatch("Zen");
    ASSERT_TRUE(IsShown("TutorialPopup"));
    Tap("TutorialPopup/ContinueButton");
    EXPECT_EQ(Clock().TimeScale(), 1);

    // Having read the card is remembered across the restart, so the second match runs at once.
    Restart();
    EXPECT_FALSE(IsShown("TutorialPopup"));
    EXPECT_EQ(Clock().TimeScale(), 1);
}

// Tries three ways of setting a match going while the card is still unread: continuing from the
// pause menu, regaining the window's focus, and restarting. The clock must stay at 0 until the
// card's own button is tapped.
TEST_F(Match, LeavingThePauseMenuDoesNotStartTheMatchUnderACard) {
    StartMatch("Zen");
    Tap("PauseButton");
    Tap("PauseOverlay/ModalPanel/ContinueButton");
    EXPECT_EQ(Clock().TimeScale(), 0);

    driver->SetFocus(false);
    driver->SetFocus(true);
    EXPECT_EQ(Clock().TimeScale(), 0);

    Tap("PauseButton");
    Tap("ModalPanel/RestartButton");
    Tap("YesButton");
    EXPECT_EQ(Clock().TimeScale(), 0);

    Tap("TutorialPopup/ContinueButton");
    EXPECT_EQ(Clock().TimeScale(), 1);
}

} // namespace Quillmere
