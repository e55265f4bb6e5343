/*
 * Plays the game against a server process on this machine and checks what its ranking shows.
 * Scores and names have to reach the board and be seen by another game. When the server is gone,
 * silent or answers nonsense, the match has to go on, and the ranking has to work again once the
 * server is back, with the same game still running.
 */
#include <csignal>

#include "drive/ServerProcess.h"
#include "engine/scene/Scenes.h"
#include "game/foundation/leaderboard/LeaderboardManager.h"
#include "support/LoopbackServer.h"
#include "support/MatchTest.h"

namespace Quillmere {
namespace {

/// The whole game against a real server.
class SharedRanking : public Match, public testing::WithParamInterface<std::string> {
protected:
    SharedRanking() { StartServer(); }
    // This runs before the members are destroyed, so the game ends while its server and the
    // server's folder still exist.
    ~SharedRanking() override { Quit(); }

    void StartServer(int port = 0) {
        // The old process has to go before the new one takes the same port and database. The
        // database stays in its folder, so a restart keeps the scores.
        server.reset();
        server.emplace(std::vector<std::string>{"--db", serverFolder.Path() + "/server.db"}, port);
        options.online.serverUrl = server->Url();
    }

    void OpenRanking() {
        Scenes().Load("MainMenu");
        Step(0.1);
        Tap("HighScoresButton");
        ASSERT_TRUE(StepUntil([] { return !IsShown("LoadingOverlay"); }));
    }

    TemporaryFolder serverFolder;
    std::optional<ServerProcess> server;
};

TEST_F(SharedRanking, TwoGamesWithTheirOwnDataSeeEachOther) {
    for (const std::string name : {"Ana", "Bruno"}) {
        // Each player has a separate data folder, so the server is the only thing the two games
        // share.
        options.runtime.dataFolder = dataFolder.Path() + "/" + name;
        Preset("player_name", name);
        StartMatch();
        Step(0.5);
        LoseReputation();
        ASSERT_TRUE(StepUntil([&] { return !Events("leaderboard_submit_score").empty(); }));
    }
    OpenRanking();
    EXPECT_TRUE(ShowsText("Ana") && ShowsText("Bruno"));
}

TEST_F(SharedRanking, AFiftyCharacterNameWithAnAccentReachesTheBoard) {
    // Three characters and 47 make 50, but the accented one takes two bytes in UTF-8, so the name
    // is 51 bytes long. A limit counted in bytes would cut it.
    const std::string name = "Zoë" + std::string(47, 'x');
    Start("MainMenu");
    Step(0.5);
    Tap("NamePanel/Input");
    driver->Type(name);
    Tap("SaveButton");
    ASSERT_TRUE(StepUntil([&] { return !Events("name_change_saved").empty(); }));
    EXPECT_EQ(Events("name_change_saved")[0]["remote_updated"], true);

    LeaderboardManager::Instance()->SubmitScoreAsync(340);
    OpenRanking();
    EXPECT_TRUE(ShowsText(name));
}

INSTANTIATE_TEST_SUITE_P(Server, SharedRanking, testing::Values("Down", "Hanging", "Rubbish"),
                         [](const auto& run) { return run.param; });

TEST_P(SharedRanking, TrafficStillComesAndTheRankingRecoversWithoutARestart) {
    // Read now, because the server object may be gone after the next lines.
    const int port = server->Port();
    std::optional<LoopbackServer> rubbish;
    // A stopped process keeps its port but never answers, so requests hang. In the other two cases
    // the process is ended, which frees the port for the page.
    GetParam() == "Hanging" ? server->Signal(SIGSTOP) : server.reset();
    // A page that is not ours, as a hotel's network would give.
    if (GetParam() == "Rubbish")
        rubbish.emplace([](std::string_view) { return LoopbackServer::Answer{"<html>"}; }, port);

    Preset("player_name", "Ana");
    StartMatch();
    EXPECT_TRUE(StepUntil([] { return static_cast<bool>(Find<VehicleController>()); }, 12));
    OpenRanking();
    // The first letter is left out so that either case of it matches.
    EXPECT_TRUE(IsShown("OfflineOverlay") && ShowsText("nternet"));

    // The page has to release the port before the server can return to it. The running game goes
    // on using the address it was started with.
    rubbish.reset();
    StartServer(port);
    OpenRanking();
    EXPECT_FALSE(IsShown("OfflineOverlay"));
    // Nobody has lost a match here, so the board is empty. The notice shows that a real answer
    // came.
    EXPECT_TRUE(IsShown("EmptyNotice"));
}

} // namespace
} // namespace Quillmere
