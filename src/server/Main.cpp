/*
 * Runs the ranking server as one process and, in this code, one loop. The command line fills a
 * Settings, and Serve then builds the chain that a request passes through: the HTTP server hands
 * it to the Api, which works on the Store and asks the rate limiter through a callback. A signal
 * handler does no more than raise a flag, which the loop reads between two polls, so that stopping
 * unwinds Serve normally and runs the destructors.
 */
#include <csignal>
#include <cstdio>

#include <fmt/core.h>

#include "engine/core/CommandLine.h"
#include "engine/core/Numbers.h"
#include "engine/storage/Files.h"
#include "online/store/Api.h"
#include "server/Checkpointer.h"
#include "server/ConfigFile.h"
#include "server/HttpServer.h"
#include "server/RateLimiter.h"

using namespace Quillmere;

namespace {

constexpr int kEventsKept = 100000;

struct Settings {
    std::string listen = "127.0.0.1:8420";
    std::string database = "quillmere-server.db";
    std::string config = fmt::format("{}/{}", SharedFolder("assets"), Protocol::kShippedConfigPath);
    std::vector<std::string> boards;
    int rate = 20;
};

// A handler may interrupt the loop at any instruction; this is the type that the standard lets it
// write, and volatile makes the loop read it afresh.
volatile std::sig_atomic_t stopAsked = 0;

// Rethrows a database error with the path in it, so that the message tells which file is at fault.
std::unique_ptr<Database> OpenDatabase(const std::string& path) {
    try {
        auto database = std::make_unique<Database>(path, Store::kSchema);
        // Room for a million players: read through a mapping, and written through the cache (in KiB).
        database->Execute("PRAGMA mmap_size = 1073741824");
        // A negative size counts KiB instead of pages: 65536 KiB are 64 MiB.
        database->Execute("PRAGMA cache_size = -65536");
        // In pages. Only this can start the log afresh under steady load, and the checkpointer leaves it little to do.
        database->Execute("PRAGMA wal_autocheckpoint = 30000");
        return database;
    } catch (const DatabaseError& error) {
        throw std::runtime_error(fmt::format("cannot use {}: {}", path, error.what()));
    }
}

// Each object here refers to ones declared above it. They are destroyed in reverse, so the server
// goes first and its handler never outlives the api, limiter or config that it uses.
void Serve(Settings settings) {
    for (const int signal : {SIGTERM, SIGINT}) std::signal(signal, [](int) { stopAsked = 1; });
    // By default, a write to a socket whose peer has gone raises this signal, which ends the
    // process.
    std::signal(SIGPIPE, SIG_IGN);
    // Filled in here and not in Settings, so that --board replaces the default board instead of
    // adding to it.
    if (settings.boards.empty()) settings.boards.emplace_back(Protocol::kGameBoard);

    ConfigFile config(settings.config);
    Store store(OpenDatabase(settings.database), kEventsKept);
    Api api(store, {settings.boards, [&] { return config.Values(); }});
    const Checkpointer checkpointer(settings.database);
    RateLimiter limiter(settings.rate);
    HttpServer server(settings.listen, [&](const ApiRequest& request, const std::string& address) {
        // A known player is counted by number, wherever the requests come from; without one, the
        // address counts.
        return api.Handle(request, [&](std::optional<std::int64_t> player) {
            return limiter.Admit(player ? std::to_string(*player) : address, SteadySeconds());
        });
    });

    fmt::print("Listening on http://{}\n", server.Address());
    // Into a pipe or a file, stdout is buffered in blocks, and the line would otherwise stay
    // unseen while the loop runs.
    std::fflush(stdout);
    while (stopAsked == 0) server.Poll();
}

} // namespace

int main(int argc, char** argv) {
    Settings settings;
    CommandLine line("quillmere-server", "Serves Quillmere's ranking, remote configuration and events.");
    line.Option("--listen", "ADDRESS:PORT", "where to listen (default 127.0.0.1:8420)", settings.listen);
    line.Option("--db", "FILE", "the store (default quillmere-server.db)", settings.database);
    line.Option("--config", "FILE", "the remote configuration (default: the shipped one)", settings.config);
    line.Option("--board", "ID", "a board to serve; may be repeated (default: the game's)",
                [&](const std::string& id) { return Protocol::IsBoardId(settings.boards.emplace_back(id)); });
    // Text that is no number becomes -1 and fails the test like a negative rate, while 0 passes.
    line.Option("--rate", "N", "requests a second for one player or address (default 20; 0: no limit)",
                [&](const std::string& text) { return (settings.rate = ParseInt(text).value_or(-1)) >= 0; });
    return line.Run(argc, argv, [&] { Serve(settings); });
}
