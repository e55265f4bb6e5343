#include <csignal>
#include <thread>

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include "drive/ServerProcess.h"
#include "engine/scene/Scenes.h"
#include "support/MatchTest.h"

namespace Quillmere {
namespace {

/// Answers every request on a loopback port with a page that is not ours, as a hotel's network would.
class RubbishServer {
public:
    explicit RubbishServer(int port) {
        const int yes = 1;
        setsockopt(_socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
        EXPECT_EQ(bind(_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        listen(_socket, SOMAXCONN);
        _thread = std::thread([this] {
            for (int client = 0; (client = accept(_socket, nullptr, nullptr)) >= 0; close(client)) Answer(client);
        });
    }
    ~RubbishServer() {
        shutdown(_socket, SHUT_RDWR);
        _thread.join();
        close(_socket);
    }

private:
    static void Answer(int client) {
        constexpr std::string_view kPage = "HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: 6\r\n\r\n<html>";
        std::array<char, 4096> request{};
        recv(client, request.data(), request.size(), 0);
        send(client, kPage.data(), kPage.size(), MSG_NOSIGNAL);
    }

    int _socket = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    std::thread _thread;
};

/// The whole game against a real server.
class SharedRanking : public Match, public testing::WithParamInterface<std::string> {
protected:
    SharedRanking() { StartServer(); }
    ~SharedRanking() override { Quit(); }

    void StartServer(int port = 0) {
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

INSTANTIATE_TEST_SUITE_P(Server, SharedRanking, testing::Values("Down", "Hanging", "Rubbish"),
                         [](const auto& run) { return run.param; });

TEST_P(SharedRanking, TrafficStillComesAndTheRankingRecoversWithoutARestart) {
    const int port = server->Port();
    std::optional<RubbishServer> rubbish;
    GetParam() == "Hanging" ? server->Signal(SIGSTOP) : server.reset();
    if (GetParam() == "Rubbish") rubbish.emplace(port);

    Preset("player_name", "Ana");
    StartMatch();
    EXPECT_TRUE(StepUntil([] { return static_cast<bool>(Find<VehicleController>()); }, 12));
    OpenRanking();
    EXPECT_TRUE(IsShown("OfflineOverlay") && ShowsText("nternet"));

    rubbish.reset();
    StartServer(port);
    OpenRanking();
    EXPECT_FALSE(IsShown("OfflineOverlay"));
    EXPECT_TRUE(IsShown("EmptyNotice"));
}

} // namespace
} // namespace Quillmere
