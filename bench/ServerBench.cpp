// The server under load from 64 connections, with a small board and a very large one.

#include <chrono>
#include <deque>

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "drive/FrameStatistics.h"
#include "drive/HttpConnection.h"
#include "drive/ServerProcess.h"
#include "drive/TemporaryFolder.h"
#include "engine/core/Generator.h"
#include "online/store/Secrets.h"
#include "online/store/Store.h"

namespace Quillmere {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr int kConnections = 64;
// The count is fixed, so every run sends the same load, and the 99th percentile has 1000 slower
// requests above it.
constexpr int kRequests = 100000;
/// Low enough that thousands of players share each score on the large board.
constexpr int kHighestFirstScore = 500;

// Player 255 gets sixty-two zeros and then ff. FillBoard stores the hash of this token and
// MakeRequest sends the token itself, so both must take it from here.
std::string TokenOf(int player) {
    return fmt::format("{:064x}", player);
}

// Writes the rows straight into the database file, in one transaction, because a commit for each
// of a million players would be far slower. It returns the path so that Board can call it inside
// the server's argument list.
std::string FillBoard(const std::string& path, int players) {
    Database database(path, Store::kSchema);
    database.Execute("PRAGMA cache_size = -1000000");
    Generator random(1);
    database.Transaction([&] {
        for (int id = 1; id <= players; ++id) {
            database.Execute("INSERT INTO players VALUES (?, ?, ?)", id, HashOf(TokenOf(id)),
                             fmt::format("Player{}", id));
            database.Execute("INSERT INTO scores VALUES (?, ?, ?, ?)", Protocol::kGameBoard, id,
                             random.Between(0, kHighestFirstScore), id);
        }
    });
    return path;
}

// The folder must stay declared before the server. It has to exist when FillBoard writes into it,
// and being destroyed last it outlives the process that uses the file.
struct Board {
    explicit Board(int players) : server({"--db", FillBoard(folder.Path() + "/board.db", players), "--rate", "0"}) {}

    TemporaryFolder folder;
    ServerProcess server;
};

enum class Call { Submit, Top50, OwnRank };

ApiRequest MakeRequest(Call call, int player, int turn) {
    const std::string board = fmt::format("/v1/boards/{}/", Protocol::kGameBoard);
    switch (call) {
        // Always a new best, so that every one is written.
        case Call::Submit:
            // The first turn is 1, so the first body is {"score":501}, and every later one is
            // higher. The doubled braces are how fmt writes a single one.
            return {"POST", board + "scores", "", TokenOf(player),
                    fmt::format(R"({{"score":{}}})", kHighestFirstScore + turn)};
        case Call::Top50: return {"GET", board + "scores", "50", TokenOf(player), ""};
        case Call::OwnRank: return {"GET", board + "me", "", TokenOf(player), ""};
    }
    return {};
}

struct Client {
    explicit Client(int port) : connection(port) {}

    HttpConnection connection;
    SteadyClock::time_point sentAt;
};

/// Every connection always has one request under way, from a random player.
void Server(benchmark::State& state, Call call) {
    const int players = static_cast<int>(state.range(0));
    const Board board(players);
    Generator random(2);
    int turn = 0;
    const auto send = [&](Client& client) {
        client.sentAt = SteadyClock::now();
        client.connection.Send(MakeRequest(call, random.Between(1, players + 1), ++turn));
    };
    // A deque does not move its elements when it grows at the end, so a Client never has to be
    // movable.
    std::deque<Client> clients;
    for (int i = 0; i < kConnections; ++i) send(clients.emplace_back(board.server.Port()));

    std::vector<double> latenciesMs;
    for ([[maybe_unused]] auto request : state) {
        // All 64 connections have sent before the loop, so turn is 64 and picks client 0. The send
        // below makes it 65, which picks client 1, so the oldest request is the one read.
        Client& client = clients[turn % kConnections];
        if (client.connection.Receive().status != Protocol::kOk) return state.SkipWithError("a request was refused");
        latenciesMs.push_back(std::chrono::duration<double, std::milli>(SteadyClock::now() - client.sentAt).count());
        send(client);
    }
    state.SetItemsProcessed(state.iterations());
    const Percentiles latencyMs = Percentiles::Of(latenciesMs);
    state.counters["p99Ms"] = latencyMs.p99;
    state.counters["maxMs"] = latencyMs.max;
}

void Boards(benchmark::internal::Benchmark* runs) {
    // With a set count the library does not rerun Server to search for one, so the large board is
    // filled once for each call. Real time is used because the work is done in another process.
    runs->Arg(1000)->Arg(1000000)->Iterations(kRequests)->UseRealTime();
}

BENCHMARK_CAPTURE(Server, Submit, Call::Submit)->Apply(Boards);
BENCHMARK_CAPTURE(Server, Top50, Call::Top50)->Apply(Boards);
BENCHMARK_CAPTURE(Server, OwnRank, Call::OwnRank)->Apply(Boards);

} // namespace
} // namespace Quillmere
