/*
 * Puts the same calls to two back ends, one embedded in the game and one in a server process, and
 * expects the same outcome from both. `BackEnd` chooses by its parameter and starts the game in
 * its constructor, while `Services` leaves both starts to the test, which can then take the server
 * away first. Requests are tasks that finish while frames are stepped, so the helpers keep the
 * game running until an answer or a failure arrives. The last test compares `Ranking` with a
 * sorted list.
 */
#include <csignal>
#include <filesystem>

#include <gmock/gmock.h>

#include "drive/ServerProcess.h"
#include "engine/storage/Database.h"
#include "engine/storage/Files.h"
#include "online/OnlineServices.h"
#include "online/store/Ranking.h"
#include "support/GameTest.h"

namespace Quillmere {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

const std::string kBoard = "Quillmere_Beta";

/// The online services alone, with nothing else of the game calling them.
class Services : public GameTest {
protected:
    Services() {
        options.adjustGame = [](GameDefinition& game) {
            game.beforeDisplay.resize(2); // the services, and the driver's ear on them
            game.beforeFirstScene = game.afterFirstScene = {};
        };
    }
    // Quits while `server` is still alive. The base class destructor would do so only after the
    // members here are gone, too late for anything sent at quit.
    ~Services() override { Quit(); }

    // Call it before `Start`, which reads the address from the options. Giving the port of an
    // earlier server lets a game that is already running find the new one.
    void StartServer(int port = 0) {
        server.emplace(std::vector<std::string>{"--db", serverDatabase, "--rate", "0"}, port);
        options.online.serverUrl = server->Url();
    }

    // A failed task throws from `Result`, which `FailureOf` relies on.
    template <class T>
    T Await(const Task<T>& task) {
        EXPECT_FALSE(task.IsDone()) << "Answers come on a later frame";
        EXPECT_TRUE(StepUntil([&] { return task.IsDone(); }));
        return task.Result();
    }

    template <class T>
    std::string FailureOf(const Task<T>& task) {
        try {
            Await(task);
        } catch (const OnlineError& error) {
            return error.what();
        }
        return "no failure";
    }

    std::vector<std::string> Top() {
        std::vector<std::string> rows;
        for (const auto& entry : Await(Online().GetTopScores(kBoard, 50))) {
            rows.push_back(fmt::format("{} {} {}", entry.rank, entry.playerName, entry.score));
        }
        return rows;
    }

    // Gives an empty path as long as no player has signed in on this data folder.
    fs::path TokenFile() const {
        for (const auto& file : fs::directory_iterator(dataFolder.Path())) {
            if (file.path().extension() == ".token") return file;
        }
        return {};
    }

    // The token goes while no game is running, so the next start finds none and signs in as
    // somebody else. The scores of earlier players stay where they are.
    void BecomeNewPlayer(const std::string& name) {
        Quit();
        if (!TokenFile().empty()) fs::remove(TokenFile());
        Start();
        Await(Online().UpdatePlayerName(name));
    }

    // The order matters: the path needs the folder, and `server`, declared last, is destroyed
    // before the folder its database lies in.
    TemporaryFolder serverFolder;
    std::string serverDatabase = serverFolder.Path() + "/server.db";
    std::optional<ServerProcess> server;
};

class BackEnd : public Services, public testing::WithParamInterface<std::string> {
protected:
    BackEnd() {
        if (GetParam() == "Server") StartServer();
        Start();
    }

    // Reads the database file directly, past the services. The -1 for a missing row matches no
    // expected count.
    std::int64_t StoredEvents() const {
        Database database(server ? serverDatabase : dataFolder.Path() + "/online.db", "");
        Database::Rows rows = database.Query("SELECT count(*) FROM events");
        return rows.Next() ? rows.Integer(0) : -1;
    }
};

INSTANTIATE_TEST_SUITE_P(Both, BackEnd, testing::Values("Embedded", "Server"),
                         [](const auto& run) { return run.param; });

TEST_P(BackEnd, ABoardKeepsEachPlayersBestAndTheEarlierOfEqualsFirst) {
    BecomeNewPlayer("Ana");
    EXPECT_FALSE(Await(Online().GetPlayerScore(kBoard)));
    Await(Online().AddScore(kBoard, 50));
    EXPECT_EQ(Await(Online().AddScore(kBoard, 20)).score, 50);

    // Pasted into an SQL statement, this name would end the string and turn the rest into a
    // comment.
    BecomeNewPlayer("Iñaki';--");
    Await(Online().AddScore(kBoard, 10));
    // Ranks count from 0. Ana reached 50 first, so an equal 50 comes after hers at rank 1, even
    // though this player already had a 10 on the board.
    EXPECT_EQ(Await(Online().AddScore(kBoard, 50)).rank, 1);
    BecomeNewPlayer("Zoë");
    Await(Online().AddScore(kBoard, 51));
    EXPECT_THAT(Top(), ElementsAre("0 Zoë 51", "1 Ana 50", "2 Iñaki';-- 50"));
}

TEST_P(BackEnd, ThePlayerAndTheirScoreOutliveARestart) {
    const LeaderboardEntry before = Await(Online().AddScore(kBoard, 7));
    EXPECT_FALSE(before.playerName.empty());
    Restart();
    EXPECT_EQ(Await(Online().GetPlayerScore(kBoard)).value().playerId, before.playerId);
    EXPECT_EQ(fs::status(TokenFile()).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_P(BackEnd, AForgottenTokenLeadsToANewSignIn) {
    Await(Online().SignInAnonymously());
    const std::string first = Online().PlayerId();
    Quit();
    // This token belongs to nobody, so `AddScore` has to sign in again by itself instead of
    // failing.
    ASSERT_TRUE(WriteFileAtomically(TokenFile(), std::string(64, 'a')));
    Start();
    EXPECT_NE(Await(Online().AddScore(kBoard, 1)).playerId, first);
}

TEST_P(BackEnd, RefusalsSayWhy) {
    for (const char* board : {"Other", "../me", ""}) {
        EXPECT_EQ(FailureOf(Online().GetTopScores(board, 5)), "Leaderboard config could not be found");
    }
    EXPECT_THAT(FailureOf(Online().UpdatePlayerName("two words")), HasSubstr("name"));
    EXPECT_THAT(FailureOf(Online().AddScore(kBoard, -1)), HasSubstr("score"));
    EXPECT_THAT(Top(), ElementsAre());
}

TEST_P(BackEnd, TheShippedConfigurationIsServed) {
    const RemoteConfig config = Await(Online().FetchConfig());
    EXPECT_GT(config.values["specials.spawn_chance"].AsFloat(), 0);
    EXPECT_FALSE(config.hash.empty());
}

TEST_P(BackEnd, EventsWaitForConsentAndTheLastOnesLeaveAtQuit) {
    Await(Online().SignInAnonymously());
    // More than one request can carry: the server refuses a list of 501 events, so these have to
    // leave in several batches.
    for (int i = 0; i < 700; ++i) Online().RecordEvent("tick", Json::Object({{"i", i}}));
    Step(20);
    EXPECT_EQ(StoredEvents(), 0);

    Online().GrantAnalyticsConsent();
    Step(20);
    // No frame is stepped between these two and `Quit`, so only quitting can send them. With the
    // 700 kept from before consent, that makes 702.
    Online().RecordEvent("last", Json::Object());
    Online().RecordEvent("very last", Json::Object());
    Quit();
    EXPECT_EQ(StoredEvents(), 702);
}

TEST_F(Services, AGameStartedOfflineRecoversWhenTheServerIsBack) {
    StartServer();
    const int port = server->Port();
    server.reset();
    Start();
    EXPECT_THAT(FailureOf(Online().SignInAnonymously()), HasSubstr("network"));

    StartServer(port);
    EXPECT_EQ(Await(Online().AddScore(kBoard, 3)).rank, 0);

    // The server loses its store while the game is signed in.
    server.reset();
    // In an empty database the player's token is unknown and the earlier 3 is gone, so a best
    // score of 2 proves a fresh sign-in.
    serverDatabase += ".new";
    StartServer(port);
    EXPECT_EQ(Await(Online().AddScore(kBoard, 2)).score, 2);
}

TEST_F(Services, AHangingServerTimesOutWhileFramesGoOn) {
    StartServer();
    // A stopped process keeps its listening socket, and the system still completes connections to
    // it. The request therefore gets no answer rather than a refusal.
    server->Signal(SIGSTOP);
    Start();
    EXPECT_THAT(FailureOf(Online().GetTopScores(kBoard, 5)), HasSubstr("timed out"));
    EXPECT_GT(Clock().FrameCount(), 10);
    EXPECT_LT(Clock().RealNow(), 4);
}

TEST(Ranking, AgreesWithASortedListAcrossManyBlocks) {
    Generator random(3);
    Ranking ranking;
    std::vector<Ranking::Place> places;
    // About 300 different scores for 9000 entries give some 30 entries to each score, so ties
    // settled by arrival are common.
    for (int arrival = 0; arrival < 9000; ++arrival)
        ranking.Insert(places.emplace_back(Ranking::Place{random.Between(0, 300), arrival}));
    // Removing every score above 150 empties whole stretches of the ranking, and dropping each
    // third arrival thins out the rest.
    std::erase_if(places, [&](Ranking::Place place) {
        const bool goes = place.score > 150 || place.arrival % 3 == 0;
        if (goes) ranking.Erase(place);
        return goes;
    });
    std::sort(places.begin(), places.end());
    for (int rank = 0; rank < Count(places); ++rank) ASSERT_EQ(ranking.RankOf(places[rank]), rank);
}

} // namespace
} // namespace Quillmere
