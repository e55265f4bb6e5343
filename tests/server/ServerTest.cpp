/*
 * Runs the server program as a process of its own and talks to it over HTTP, to see what it
 * refuses and what it keeps through floods, edits of its configuration and kills. `SetUp` writes a
 * configuration, starts the process and signs in one player, whose token most requests carry. A
 * test may call `Start` again: the new process opens the same database, so players and scores
 * carry over. The last test uses `Store` directly, without a process.
 */
#include <chrono>
#include <csignal>
#include <thread>

#include <gmock/gmock.h>

#include "drive/HttpConnection.h"
#include "drive/ServerProcess.h"
#include "engine/storage/Files.h"
#include "online/store/Store.h"
#include "support/GameTest.h"

namespace Quillmere {
namespace {

using namespace std::chrono_literals;

const std::string kScores = "/v1/boards/Quillmere_Beta/scores";
const std::string kOwnEntry = "/v1/boards/Quillmere_Beta/me";

class Server : public testing::Test {
protected:
    // `emplace` destroys the previous process object before it makes the next, so two of them
    // never share the database.
    void Start(const std::string& rate = "0") {
        process.emplace(std::vector<std::string>{"--db", database, "--config", config, "--rate", rate});
    }
    void SetUp() override {
        ASSERT_TRUE(WriteFileAtomically(config, R"({"speed": 1})"));
        Start();
        token = SignIn();
    }

    ApiResponse Call(const ApiRequest& request) const { return HttpConnection(process->Port()).Call(request); }
    // The "5" is the limit that the list of scores insists on; the other paths are sent it too. A
    // body that is not JSON throws here and fails the test.
    Json Get(const std::string& path) const { return Json::Parse(Call({"GET", path, "5", token, ""}).body).value(); }
    std::string SignIn() const {
        return Json::Parse(Call({.method = "POST", .path = "/v1/players"}).body).value()["token"].AsText().value();
    }

    TemporaryFolder folder;
    std::string database = folder.Path() + "/server.db";
    std::string config = folder.Path() + "/config.json";
    std::optional<ServerProcess> process;
    std::string token;
};

TEST_F(Server, BadRequestsGetTheirStatusAndChangeNothing) {
    const auto score = [&](const std::string& body) { return ApiRequest{"POST", kScores, "", token, body}; };
    const auto name = [&](const std::string& text) {
        return ApiRequest{"PUT", "/v1/me/name", "", token, R"({"name":")" + text + "\"}"};
    };
    const auto events = [&](const std::string& list) {
        return ApiRequest{"POST", "/v1/events", "", token, R"({"events":[)" + list + "]}"};
    };
    // 2147483648 is 2^31, one more than a signed 32-bit integer holds. The 100000 brackets are
    // refused for their content and not for their size, so the parser must cope with the nesting.
    // In the first list of events only the second is bad, yet the fine one must not be stored
    // either.
    const std::pair<ApiRequest, int> cases[] = {
        {score(R"({"score":-1})"), 400},
        {score(R"({"score":1.5})"), 400},
        {score(R"({"score":2147483648})"), 400},
        {score(R"({"score":"7"})"), 400},
        {score(R"({"score":)"), 400},
        {score(std::string(100000, '[')), 400},
        {score(R"({"score":1,"pad":")" + std::string(300000, 'x') + "\"}"), 413},
        {name(""), 400},
        {name(std::string(51, 'x')), 400},
        {name("a\\u0000b"), 400},
        {name("a\xFF"), 400},
        {events(R"({"name":"fine"},{"params":{}})"), 400},
        {events(Join(std::vector<std::string>(501, R"({"name":"e"})"), ",")), 400},
        {{"GET", kScores, "101", token, ""}, 400},
        {{"GET", kScores, "", token, ""}, 400},
        {{"GET", "/v1/me", "", "", ""}, 401},
        {{"POST", kScores, "", std::string(64, '0'), R"({"score":1})"}, 401},
        {{"GET", "/v1/boards/x'%20OR%20'1'='1/me", "", token, ""}, 404},
        {{"GET", "/v1/boards/..%2F..%2Fetc/me", "", token, ""}, 404},
        {{"GET", "/v1/boards//me", "", token, ""}, 404},
        {{"DELETE", "/v1/me", "", token, ""}, 405},
    };
    const Json before = Get("/v1/me");
    for (const auto& [request, status] : cases) {
        const ApiResponse response = Call(request);
        EXPECT_EQ(response.status, status) << request.path << request.body.substr(0, 60);
        // `value_or` makes a body that is not JSON fail this check instead of throwing and ending
        // the loop.
        EXPECT_TRUE(Json::Parse(response.body).value_or(Json())["error"].IsText()) << response.body;
    }
    EXPECT_EQ(Get("/v1/me"), before);
    EXPECT_EQ(Get(kScores)["entries"], Json::Array());
    EXPECT_FALSE(Database(database, "").Query("SELECT 1 FROM events").Next());
}

TEST_F(Server, EndlessBodiesHugeHeadersAndSlowClientsAreCutOff) {
    // Opened first and left with an unfinished header, so it is already waiting while the other
    // clients misbehave.
    HttpConnection slow(process->Port());
    slow.Write("GET /health HTTP/1.1\r\nX-Slow: ");

    HttpConnection endless(process->Port());
    endless.Write("POST /v1/events HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n");
    // The size line is hexadecimal: 0x10000 is 65536 bytes, so eight chunks make 524288, more than
    // the body of 300000 that gets a 413 above.
    const std::string chunk = "10000\r\n" + std::string(0x10000, ' ') + "\r\n";
    for (int i = 0; i < 8; ++i) endless.Write(chunk);
    EXPECT_EQ(endless.Receive().status, 413);
    // The client ignores the refusal and keeps sending. The server has to hang up before 2000 more
    // chunks, about 125 MiB, have gone through.
    int chunksLeft = 2000;
    while (chunksLeft > 0 && endless.Write(chunk)) --chunksLeft;
    EXPECT_GT(chunksLeft, 0);

    HttpConnection huge(process->Port());
    huge.Write("GET /health HTTP/1.1\r\nX-Huge: " + std::string(40000, 'x') + "\r\n\r\n");
    EXPECT_THAT(huge.Receive().status, testing::AnyOf(431, 413, 0));

    EXPECT_EQ(Get("/health")["ok"], Json(true));
    // 120 bytes at four a second last 30 seconds. A time limit that began again with each byte
    // would never end this connection.
    int bytesLeft = 120;
    for (; bytesLeft > 0 && slow.Write("x"); --bytesLeft) std::this_thread::sleep_for(250ms);
    EXPECT_GT(bytesLeft, 0);
}

TEST_F(Server, OnePlayersFloodDoesNotShutOthersOut) {
    // Signs in before the restart; the new process knows both tokens from the database. Both
    // players call from the same machine, so the 200 at the end shows that the limit does not go
    // by address.
    const std::string other = SignIn();
    Start("2");
    int refused = 0;
    for (int i = 0; i < 40; ++i) refused += Call({"GET", "/v1/me", "", token, ""}).status == 429 ? 1 : 0;
    EXPECT_GT(refused, 20);
    EXPECT_EQ(Call({"GET", "/v1/me", "", other, ""}).status, 200);
}

TEST_F(Server, TheConfigurationFollowsItsFileButKeepsTheLastGoodOne) {
    const Json first = Get("/v1/config");
    ASSERT_TRUE(WriteFileAtomically(config, R"({"speed": 2})"));
    const Json second = Get("/v1/config");
    EXPECT_EQ(second["values"]["speed"], Json(2));
    EXPECT_NE(second["hash"], first["hash"]);
    // The JSON is cut short. The whole answer, hash included, must stay that of the last file that
    // could be read.
    ASSERT_TRUE(WriteFileAtomically(config, R"({"speed": )"));
    EXPECT_EQ(Get("/v1/config"), second);
}

TEST_F(Server, KillingItUnderLoadLosesNoAcknowledgedScore) {
    // The highest score that was answered with a 200. If 8 was confirmed and the submission of 9
    // fails, this stays 8.
    int acknowledged = 0;
    for (const auto lifetime : {40ms, 70ms, 130ms}) {
        HttpConnection connection(process->Port());
        const auto submit = [&] {
            return connection.Call({"POST", kScores, "", token, fmt::format(R"({{"score":{}}})", acknowledged + 1)})
                       .status == 200;
        };
        // The first submission comes before the killer starts, so each round has at least one
        // confirmed score. The loop below begins by counting it.
        ASSERT_TRUE(submit());
        {
            // Leaving the block joins the thread, so the signal has been sent before `Start`
            // replaces the process.
            const std::jthread killer([&] {
                std::this_thread::sleep_for(lifetime);
                process->Signal(SIGKILL);
            });
            for (++acknowledged; submit();) ++acknowledged;
        }
        Start();
        // At least, not exactly: the server may have stored one more score whose answer was lost
        // in the kill.
        EXPECT_GE(Get(kOwnEntry)["entry"]["score"].AsInt(), acknowledged);
    }
}

TEST_F(Server, ItStopsCleanlyAndKeepsNoToken) {
    EXPECT_TRUE(process->Stop(SIGTERM));
    // Searches the raw bytes of the file, so a token stored as it was handed out would be found in
    // whichever table it lay.
    EXPECT_FALSE(Contains(ReadFile(database).value(), token));
}

TEST(Store, KeepsOnlyTheNewestEvents) {
    auto owned = std::make_unique<Database>(":memory:", Store::kSchema);
    // An in-memory database can be reached only through its own connection, so the test keeps a
    // reference to the object it hands to the store.
    Database& database = *owned;
    Store store(std::move(owned), 2);
    store.AddEvents({}, {{"a", "{}"}, {"b", "{}"}, {"c", "{}"}});
    Database::Rows rows = database.Query("SELECT group_concat(name) FROM events");
    ASSERT_TRUE(rows.Next());
    EXPECT_EQ(rows.Text(0), "b,c");
}

} // namespace
} // namespace Quillmere
