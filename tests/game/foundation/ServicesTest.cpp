/*
 * Checks the services behind the screens: leaderboard, analytics, random numbers, game modes and
 * the camera's safe area. Most tests start a game, call a service and then compare its result with
 * the events it recorded. Leaderboard calls are asynchronous and finish only while the game is
 * stepped, which Await() does. Failures are scripted through FakeOnline, which has to be installed
 * before the start; without it the board is the embedded one.
 */
#include <algorithm>

#include "engine/render/Camera.h"
#include "game/foundation/analytics/Analytics.h"
#include "game/foundation/leaderboard/LeaderboardManager.h"
#include "game/foundation/modes/GameModeManager.h"
#include "game/foundation/screen/SafeAreaController.h"
#include "game/foundation/screen/UISetup.h"
#include "game/foundation/services/RandomService.h"
#include "support/FakeOnline.h"
#include "support/GameTest.h"

namespace Quillmere {
namespace {

using Game::GameMode;
using Game::GameModeManager;
using Reason = LeaderboardManager::LeaderboardErrorReason;

class Foundation : public GameTest {
protected:
    // Steps the running game until the task is done. The expectation does not stop the test, so
    // Result() is read even when the wait ran out.
    template <class T>
    T Await(Task<T> task) {
        EXPECT_TRUE(StepUntil([&] { return task.IsDone(); }));
        return task.Result();
    }
    // Asked for anew at each use, so that after a restart it yields the manager of the new game.
    static Ref<LeaderboardManager> Board() { return LeaderboardManager::Ensure(); }
};

TEST_F(Foundation, AScoreIsOnTheEmbeddedBoardAfterARestart) {
    Start();
    EXPECT_FALSE(Await(Board()->GetMyEntryAsync()));
    // Without an entry the rank is the text "null", since event properties are kept flat.
    EXPECT_EQ(Events("leaderboard_get_my_entry").at(0)["rank"], "null");
    EXPECT_FALSE(Await(Board()->TryUpdatePlayerNameAsync("   ")));
    EXPECT_TRUE(Await(Board()->TryUpdatePlayerNameAsync("Inés")));
    Await(Board()->SubmitScoreAsync(120));

    Restart();
    const auto top = Await(Board()->GetTopAsync(50));
    ASSERT_EQ(top.size(), 1U);
    EXPECT_EQ(top[0].playerName, "Inés");
    EXPECT_EQ(Await(Board()->GetMyEntryAsync()).value().score, 120);
    // The events begin afresh with the restarted game, so the first one is this lookup and not the
    // empty one above.
    EXPECT_EQ(Events("leaderboard_get_my_entry").at(0)["rank"], 1);
}

TEST_F(Foundation, BoardFailuresAreClassifiedAndNeverReachTheCaller) {
    const auto online = FakeOnline::Install(options.online);
    Start();
    // The text of the message decides the reason, whatever its case. A missing leaderboard
    // outranks the word "network" in the second row, and an empty message stays Unknown.
    for (const auto& [message, reason] : {std::pair{"Leaderboard config could not be found", Reason::ConfigNotFound},
                                          {"network: LEADERBOARD not found", Reason::ConfigNotFound},
                                          {"", Reason::Unknown},
                                          {"The request Timed Out", Reason::Network}}) {
        online->Fail("GetTopScores", message);
        EXPECT_TRUE(Await(Board()->GetTopAsync(50)).empty());
        EXPECT_EQ(Board()->LastErrorReason(), reason) << message;
    }
    // The event is coarser than the reason: the first one belongs to the first row, whose reason
    // was ConfigNotFound.
    EXPECT_EQ(Events("leaderboard_get_top").at(0)["error"], "NetworkError");

    // A message with none of the known words counts as a network failure.
    online->Fail("UpdatePlayerName", "refused");
    EXPECT_FALSE(Await(Board()->TryUpdatePlayerNameAsync("Ana")));
    EXPECT_EQ(Board()->LastErrorReason(), Reason::Network);
}

TEST_F(Foundation, AllClientsShareOneStartUpEvenWhenItFails) {
    const auto online = FakeOnline::Install(options.online);
    online->Fail("Initialize", "network");
    online->Fail("SignInAnonymously", "network");
    Start();
    // The first score triggers start-up and sign-in, and both fail. The second must not try them
    // again, yet both scores are still sent.
    Await(Board()->SubmitScoreAsync(1));
    Await(Board()->SubmitScoreAsync(2));
    EXPECT_EQ(online->calls["Initialize"], 1);
    EXPECT_EQ(online->calls["SignInAnonymously"], 1);
    EXPECT_EQ(online->calls["AddScore"], 2);
    EXPECT_TRUE(online->consentGranted);
}

TEST_F(Foundation, EventsGetTheCommonPropertiesAndTravelFlat) {
    options.runtime.device.locale = "fr-FR";
    Start();
    EXPECT_EQ(Events("session_start").at(0)["lang"], "French");
    // The caller's "lang" wins over the common one. Null and the list turn into text, while the
    // flag stays a truth value.
    Analytics::Track("probe", {{"lang", "mine"}, {"none", nullptr}, {"list", Json::Array({1})}, {"flag", true}});
    Analytics::Track("");

    Json sent = Events("probe").at(0);
    EXPECT_TRUE(sent["build"].IsText());
    // Only the kind of this property is checked; without it the rest can be compared as a whole.
    sent.Remove("build");
    EXPECT_EQ(sent,
              Json::Parse(R"({"lang":"mine", "none":"null", "list":"[1]", "flag":true, "platform":"Linux"})").value());
    EXPECT_TRUE(Events("").empty());
}

TEST_F(Foundation, SessionsEndInTheBackgroundAndOnQuit) {
    Start();
    // Going to the background ends the first session, coming back starts the second and quitting
    // ends that one, which makes two of each event.
    driver->GetRuntime().SetInBackground(true);
    driver->GetRuntime().SetInBackground(false);
    driver->Quit();
    EXPECT_EQ(Events("session_start").size(), 2U);
    EXPECT_EQ(Events("session_end").size(), 2U);
}

TEST_F(Foundation, AnUnhandledFailureIsReportedOnce) {
    Start();
    Call("CrashReporterStub.ForceCrash");
    Step(0.1);
    const std::vector<std::string> failures = TakeLog(LogLevel::Exception);
    ASSERT_EQ(failures.size(), 1U);
    const auto reportsIt = [&](const std::string& line) { return Contains(line, failures[0]); };
    // The warning has to contain the logged failure itself, so other warnings do not count.
    EXPECT_EQ(std::ranges::count_if(TakeLog(LogLevel::Warning), reportsIt), 1);
}

TEST_F(Foundation, IndependentGeneratorsDifferYetRepeatWithTheRunsSeed) {
    // Starts a new game and makes two generators from the same number. They have to differ within
    // a run, yet the pair has to come back in the next run with the same seed.
    const auto firstDraws = [this] {
        Start();
        Generator one = RandomService::CreateIndependent(7);
        Generator other = RandomService::CreateIndependent(7);
        return std::pair{RandomService::NextFloat(one, 5, 2), RandomService::NextFloat(other, 5, 2)};
    };
    const auto draws = firstDraws();
    EXPECT_NE(draws.first, draws.second);
    // The bounds are passed as 5 and 2, in reverse order, and the draw must still lie between 2
    // and 5: 3.5 give or take 1.5.
    EXPECT_NEAR(draws.first, 3.5, 1.5);
    EXPECT_EQ(firstDraws(), draws);
    options.runtime.seed = 2;
    EXPECT_NE(firstDraws(), draws);
}

TEST_F(Foundation, ModesUnlockWithTheTutorialAndStayFixedDuringAMatch) {
    Start();
    const auto modes = GameModeManager::Ensure();
    int changes = 0;
    modes->OnModeChanged.Connect([&](GameMode) { ++changes; });
    EXPECT_FALSE(modes->SelectMode(GameMode::Zen));

    GameModeManager::MarkTutorialCompleted();
    EXPECT_TRUE(modes->SelectMode(GameMode::Zen));
    // Selecting the current mode again succeeds and is recorded, but it does not announce a
    // change: two events, one change. The refused selections leave no event.
    EXPECT_TRUE(modes->SelectMode(GameMode::Zen));
    modes->BeginMatch();
    EXPECT_FALSE(modes->SelectMode(GameMode::Arcade));
    EXPECT_EQ(changes, 1);
    ASSERT_EQ(Events("mode_selected").size(), 2U);
    EXPECT_EQ(Events("mode_selected")[0]["mode"], "No Rush");

    // "TRUE" is understood whatever its case, but "yes" is no truth value and leaves the timers
    // on.
    for (const auto& [value, off] : {std::pair<Json, bool>{0, false}, {"yes", false}, {"TRUE", true}}) {
        modes->ApplyRemoteConfig(Json::Object({{"mode_zen_disable_timers", value}}));
        EXPECT_EQ(GameModeManager::AreTimersOff(), off);
    }
}

TEST_F(Foundation, TheCameraFollowsTheSafeAreaUntilSwitchedOff) {
    options.runtime.screen = {.size = {1080, 2400}, .topInset = 100};
    Start();
    SceneObject::Create("Setup")->Add<UISetup>([](UISetup& setup) { setup.setupCameraForUI = true; });
    const auto camera = Camera::Main();
    const auto controller = CreateObjectWith<SafeAreaController>();
    controller->SetCompensationEnabled(true);
    // An inset of 100 on a height of 2400 leaves 1 - 100 / 2400 = 0.9583. The half height grows by
    // less than the viewport shrinks: 10.215 is 10 / sqrt(0.9583), where a full division would
    // give 10.435.
    EXPECT_NEAR(camera->viewport.max.y, 0.9583, 1e-4);
    EXPECT_NEAR(camera->halfHeight, 10.215, 1e-3);

    // 240 of 2400 is 0.1. A change of inset is picked up on the next step, whereas switching off
    // below restores viewport and size at once.
    Screen().bottomInset = 240;
    Step();
    EXPECT_FLOAT_EQ(camera->viewport.min.y, 0.1f);
    controller->SetSafeAreaEnabled(false);
    EXPECT_EQ(camera->viewport, kUnitRect);
    EXPECT_EQ(camera->halfHeight, 10);
}

} // namespace
} // namespace Quillmere
