/*
 * Answers the game's requests from the store. Handle passes a request to Dispatch, which finds its
 * route, looks up the player, asks the gate, checks board and size and only then calls the route's
 * method. The checks throw a Refusal through Require, and Handle turns that into an error status
 * with a reason. The methods check their whole input before they write to the store, which is why
 * a refusal leaves it unchanged.
 */
#include "online/store/Api.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"
#include "online/store/PlayerName.h"
#include "online/store/Secrets.h"

namespace Quillmere {

namespace {

using namespace Protocol;

// Carries the status of a refusal up to Handle. The reason is sent to the client word for word, so
// it must be fit for strangers to read.
struct Refusal : std::runtime_error {
    Refusal(int refusalStatus, std::string_view reason)
        : std::runtime_error(std::string(reason)), status(refusalStatus) {}
    int status;
};

void Require(bool condition, std::string_view reason, int status = kBadRequest) {
    if (!condition) throw Refusal(status, reason);
}

Json BodyOf(const ApiRequest& request) {
    // A body that cannot be parsed becomes null, which is no object either, so broken JSON and
    // JSON of the wrong kind get the same refusal.
    Json body = Json::Parse(request.body).value_or(Json());
    Require(body.IsObject(), "The body must be a JSON object");
    return body;
}

Json Describe(const Store::Standing& standing) {
    return Json::Object({{"playerId", std::to_string(standing.player.id)},
                         {"playerName", standing.player.name},
                         {"rank", standing.rank},
                         {"score", standing.score}});
}

Store::Event ReadEvent(const Json& event) {
    const Json& params = event["params"];
    // A missing name becomes an empty one, which the check below refuses. Missing params are
    // stored as an empty object, so the column holds an object's text in either case.
    Store::Event read{event["name"].AsText().value_or(""), params.IsNull() ? "{}" : params.Dump()};
    Require(!read.name.empty() && (params.IsNull() || params.IsObject()),
            "An event needs a name and an object of params");
    // The params count as they are written out again by Dump, not as they arrived.
    Require(read.name.size() + read.params.size() <= kMaxEventBytes, "An event is too large");
    return read;
}

} // namespace

struct Api::Route {
    std::string_view method;
    std::string_view path;
    Json (Api::*answer)(const Call&);
    bool needsPlayer = true;
};

Api::Api(Store& store, Settings settings) : _store(store), _settings(std::move(settings)) {
    for (const std::string& board : _settings.boards) _store.Prepare(board);
}

ApiResponse Api::Handle(const ApiRequest& request, const Gate& admits) {
    try {
        return {kOk, Dispatch(request, admits).Dump()};
    } catch (const Refusal& refusal) {
        // Refusal is a runtime_error too, so this handler must stand before the general one, or
        // each refusal would be answered with 503.
        return Refuse(refusal.status, refusal.what());
    } catch (const std::exception& error) {
        // The details go to the log alone; the client just learns that the store is unavailable.
        Log::Info("[Store] {}", error.what());
        return Refuse(kUnavailable, "The store is unavailable");
    }
}

ApiResponse Api::Refuse(int status, std::string_view reason) {
    return {status, Json::Object({{"error", reason}}).Dump()};
}

Json Api::Dispatch(const ApiRequest& request, const Gate& admits) {
    Call call{request, {}, {}};
    const Route& route = FindRoute(request, call.board);
    // The database is asked only if the route needs a player and the token has the right form. A
    // malformed token thus costs no query and counts as no player.
    const auto player =
        route.needsPlayer && LooksLikeToken(request.token) ? _store.FindPlayer(request.token) : std::nullopt;
    // The gate comes before the check for a token, so requests with a missing or unknown token
    // pass through it as well. It gets no player for those, nor for the routes that need none.
    Require(!admits || admits(player ? std::optional(player->id) : std::nullopt), "Too many requests",
            kTooManyRequests);
    Require(player || !route.needsPlayer, "A valid token is required", kUnauthorized);
    // The board is empty on routes without one. On the others it must be among the configured
    // boards, so a request cannot start a new board by naming it.
    Require(call.board.empty() || std::ranges::count(_settings.boards, call.board) > 0, kUnknownBoard, kNotFound);
    Require(request.body.size() <= kMaxBodyBytes, "The body is too large", kTooLarge);
    // Routes open to everybody get a default player with id 0, which their methods do not read.
    call.player = player.value_or(Store::Player{});
    return (this->*route.answer)(call);
}

// Finds the route and puts the board's id, if the path has one, into `board`. For
// "/v1/boards/Quillmere_Beta/scores" the pieces are "", "v1", "boards", "Quillmere_Beta" and
// "scores"; piece 3 moves to `board` and "ID" takes its place, so the path equals the one in the
// table.
const Api::Route& Api::FindRoute(const ApiRequest& request, std::string& board) {
    static constexpr std::array<Route, 9> kRoutes{{
        {"GET", "/health", &Api::Health, false},
        {"POST", "/v1/players", &Api::AddPlayer, false},
        {"GET", "/v1/me", &Api::GetPlayer},
        {"PUT", "/v1/me/name", &Api::Rename},
        {"GET", "/v1/config", &Api::GetConfig},
        {"POST", "/v1/boards/ID/scores", &Api::AddScore},
        {"GET", "/v1/boards/ID/scores", &Api::GetTop},
        {"GET", "/v1/boards/ID/me", &Api::GetOwnEntry},
        {"POST", "/v1/events", &Api::AddEvents},
    }};
    constexpr std::size_t kBoardSegment = 3;

    std::vector<std::string> segments = Split(request.path, '/');
    // The prefix ends in a slash, so piece 3 exists whenever it matches. An empty id is left as it
    // is and the path then matches no route.
    if (request.path.starts_with("/v1/boards/") && !segments[kBoardSegment].empty())
        board = std::exchange(segments[kBoardSegment], "ID");
    const std::string path = Join(segments, "/");

    const auto route =
        std::ranges::find_if(kRoutes, [&](const Route& r) { return r.path == path && r.method == request.method; });
    // The path is judged apart from the method: an unknown path gives 404, a known one with
    // another method 405. The table is static, so the reference returned stays valid.
    Require(std::ranges::count(kRoutes, path, &Route::path) > 0, "No such call", kNotFound);
    Require(route != kRoutes.end(), "Wrong method for this call", kWrongMethod);
    return *route;
}

Json Api::Health(const Call& /*call*/) {
    return Json::Object({{"ok", true}});
}

Json Api::GetPlayer(const Call& call) {
    return Json::Object({{"playerId", std::to_string(call.player.id)}, {"name", call.player.name}});
}

Json Api::AddPlayer(const Call& /*call*/) {
    const std::string token = NewToken();
    return Json::Object({{"playerId", std::to_string(_store.AddPlayer(token).id)}, {"token", token}});
}

Json Api::Rename(const Call& call) {
    const std::string name = BodyOf(call.request)["name"].AsText().value_or("");
    Require(!ObjectionToPlayerName(name), "A name has 1 to 50 characters, and no spaces or control characters");
    _store.Rename(call.player, name);
    // The player in `call` still has the old name, so the answer is made from a copy with the new
    // one.
    return GetPlayer({call.request, {call.player.id, name}, {}});
}

Json Api::GetConfig(const Call& /*call*/) {
    constexpr std::size_t kHashDigits = 16;
    const Json values = _settings.config();
    // The hash is taken from the values as written out, so it changes when they do.
    return Json::Object({{"hash", HashOf(values.Dump()).substr(0, kHashDigits)}, {"values", values}});
}

Json Api::AddScore(const Call& call) {
    const Json given = BodyOf(call.request)["score"];
    const int score = given.AsInt().value_or(-1);
    // A missing or unusable score has become -1 and fails here. Comparing with the JSON as given
    // also turns away a value that the conversion to int would have altered.
    Require(score >= 0 && given == Json(score), "A score is a whole number from 0 to 2147483647");
    _store.AddScore(call.board, call.player, score);
    // The answer holds the player's best, which may be higher than the score just sent.
    return GetOwnEntry(call);
}

Json Api::GetTop(const Call& call) {
    // A limit that is missing or not a number becomes 0, which the next check refuses.
    const int limit = ParseInt(call.request.limit).value_or(0);
    Require(limit >= 1 && limit <= kMaxPageSize, "The limit is a whole number from 1 to 100");
    Json entries = Json::Array();
    for (const Store::Standing& standing : _store.Top(call.board, limit)) entries.Append(Describe(standing));
    Json answer;
    answer.Set("entries", std::move(entries));
    return answer;
}

Json Api::GetOwnEntry(const Call& call) {
    const auto standing = _store.StandingOf(call.board, call.player);
    // A player without a score on this board gets a null entry, not an error.
    return Json::Object({{"entry", standing ? Describe(*standing) : Json()}});
}

Json Api::AddEvents(const Call& call) {
    const Json body = BodyOf(call.request);
    const Json& batch = body["events"];
    Require(batch.IsArray() && Count(batch.GetItems()) <= kMaxEventsInBatch, "Events come in a list of at most 500");
    std::vector<Store::Event> events;
    // The whole list is read before the store is touched, so one bad event refuses the batch and
    // none of it is kept.
    std::ranges::transform(batch.GetItems(), std::back_inserter(events), ReadEvent);
    _store.AddEvents(call.player, events);
    return Json::Object({{"accepted", events.size()}});
}

} // namespace Quillmere
