/*
 * Turns the game's online calls into API requests and checks what comes back. Nearly all calls go
 * through Call, which signs in when needed, sends the request and tries once more after a refused
 * token; ReadAnswer then gives the JSON body or throws an OnlineError. Events take another path:
 * RecordEvent queues them, and Poll, run by the Scheduler, sends them in batches once consent is
 * given. Poll also drives the transport, so no answer arrives without it.
 */
#include "online/client/OnlineClient.h"

#include <algorithm>

#include "engine/core/Local.h"
#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Scheduler.h"
#include "engine/storage/Files.h"
#include "online/store/Secrets.h"

namespace Quillmere {

namespace {

using Kind = OnlineError::Kind;

constexpr double kSignInSeconds = 3;
/// The game waits this long for its configuration, longer than for any other answer.
constexpr double kConfigSeconds = 7;
constexpr double kBatchIntervalSeconds = 5;
constexpr double kBatchRetrySeconds = 60;
constexpr std::size_t kMaxQueuedEvents = 2000;
constexpr std::size_t kMaxTextBytes = 256;

/// To the player, a server that makes no sense is one that cannot be reached.
void Expect(bool condition) {
    if (!condition) throw OnlineError(Kind::BadAnswer, "The answer from the network makes no sense");
}

// A missing value, one that is not text, an empty text and one over 256 bytes all make the answer
// bad.
std::string ReadText(const Json& value) {
    std::string text = value.AsText().value_or("");
    Expect(!text.empty() && text.size() <= kMaxTextBytes);
    return text;
}

/// Empty when the answer has none.
std::string ReadOptionalText(const Json& value) {
    if (value.IsNull() || value.AsText() == "") return "";
    return ReadText(value);
}

int ReadCount(const Json& value) {
    const int count = value.AsInt().value_or(-1);
    // The comparison refuses a number that does not survive as an int: were 2.5 read as 2, it
    // would not equal the original. Anything that is no integer becomes -1 and fails the first
    // test.
    Expect(count >= 0 && value == Json(count));
    return count;
}

LeaderboardEntry ReadEntry(const Json& entry) {
    // One below the largest rank, so that a place counted from 1 still fits.
    const int rank = std::min(ReadCount(entry["rank"]), std::numeric_limits<int>::max() - 1);
    return {ReadText(entry["playerId"]), ReadText(entry["playerName"]), rank, ReadCount(entry["score"])};
}

Json ReadAnswer(const ApiResponse& response) {
    Json body = Json::Parse(response.body).value_or(Json());
    // The body is tested before the status, so an HTML error page sent with a 502 counts as
    // BadAnswer, while a 502 with a JSON object counts as Network.
    Expect(body.IsObject());
    switch (response.status) {
        case Protocol::kOk: return body;
        case Protocol::kUnauthorized: throw OnlineError(Kind::Authentication, ReadText(body["error"]));
        case Protocol::kNotFound: throw OnlineError(Kind::NotFound, ReadText(body["error"]));
        case Protocol::kBadRequest:
        case Protocol::kTooLarge: throw OnlineError(Kind::Refused, ReadText(body["error"]));
        default:
            throw OnlineError(Kind::Network, fmt::format("The network service is unavailable ({})", response.status));
    }
}

// The events are already serialized, so they are joined as they stand: two of them give
// {"events":[first,second]}.
ApiRequest EventsRequest(const std::vector<std::string>& events) {
    return {.method = "POST", .path = "/v1/events", .body = R"({"events":[)" + Join(events, ",") + "]}"};
}

} // namespace

OnlineClient::OnlineClient(std::unique_ptr<Transport> transport, std::string tokenPath)
    : _transport(std::move(transport)), _tokenPath(std::move(tokenPath)) {
    _token = ReadFile(_tokenPath, kMaxTextBytes).value_or("");
    // A missing or malformed token file leaves the token empty, and the next sign-in then creates
    // a new player.
    if (!LooksLikeToken(_token)) _token.clear();
    Local<Scheduler>().onPoll.Connect(*this, [this] { Poll(); });
}

OnlineClient::~OnlineClient() {
    EndOwnership(); // nothing that waits is resumed from here on
    Guarded([this] {
        // Call cannot be used here, since nothing would resume it, so the token is set by hand.
        // Without one the events are dropped, as there is no time to sign in. The answers go
        // unread; Drain only gives the requests time to leave.
        while (_hasConsent && !_token.empty() && !_events.empty()) {
            ApiRequest request = EventsRequest(TakeBatch());
            request.token = _token;
            _transport->Send(std::move(request), kCallSeconds);
        }
        _transport->Drain();
    });
}

Task<> OnlineClient::Initialize() {
    // The larger state wins, so a second call does not take an initialized client back to
    // Initializing.
    _state = std::max(_state, State::Initializing);
    co_await Delay(0);
    _state = State::Initialized;
}

Task<> OnlineClient::SignInAnonymously() {
    // Callers that arrive during a sign-in share its task. Separate ones could each create a
    // player, and the last to finish would overwrite the other's token.
    if (_signingIn.IsDone()) _signingIn = SignIn();
    return _signingIn;
}

Task<> OnlineClient::SignIn() {
    // Both requests share these 3 seconds: if checking the stored token takes 1, creating a player
    // has 2 left.
    const double deadline = Clock().RealSeconds() + kSignInSeconds;
    if (!_token.empty()) {
        const ApiResponse known =
            co_await _transport->Send({.method = "GET", .path = "/v1/me", .token = _token}, kSignInSeconds);
        // Only the back end's own refusal gives up the player: a proxy's page must not cost them their scores.
        if (known.status != Protocol::kUnauthorized || !Json::Parse(known.body).value_or(Json())["error"].IsText()) {
            // Any status but kOk throws here, so a server that is down fails the sign-in but
            // leaves the stored token for the next attempt.
            _playerId = ReadText(ReadAnswer(known)["playerId"]);
            co_return;
        }
    }
    const Json player = ReadAnswer(
        co_await _transport->Send({.method = "POST", .path = "/v1/players"}, deadline - Clock().RealSeconds()));
    const std::string token = ReadText(player["token"]);
    // The token and the player id are both checked before _token and its file are replaced, so a
    // malformed answer keeps the old token.
    Expect(LooksLikeToken(token));
    _playerId = ReadText(player["playerId"]);
    _token = token;
    WriteFileAtomically(_tokenPath, _token, FileAccess::OwnerOnly);
}

// Waits for the shared sign-in no longer than this caller can afford. Running out of time fails
// this call only; the sign-in itself goes on for the others.
Task<> OnlineClient::SignInBy(double deadline) {
    const Task<> signingIn = SignInAnonymously();
    const bool ended = co_await EndsWithin(signingIn, static_cast<float>(deadline - Clock().RealSeconds()));
    if (!ended) throw OnlineError(Kind::Network, "The request timed out");
    // The task has ended by now, and this throws its error if it failed.
    signingIn.Result();
}

Task<Json> OnlineClient::Call(ApiRequest request, double limitSeconds) {
    // One deadline covers the sign-in, the first try and the second, so a retry never extends the
    // caller's limit.
    const double deadline = Clock().RealSeconds() + limitSeconds;
    for (bool lastTry = false;; lastTry = true) {
        if (!IsSignedIn()) co_await SignInBy(deadline);
        request.token = _token;
        const ApiResponse response = co_await _transport->Send(request, deadline - Clock().RealSeconds());
        if (response.status != Protocol::kUnauthorized || lastTry) co_return ReadAnswer(response);
        // Another call may have signed in again while this one waited. Its newer token then
        // differs from the one refused, and the player id that came with it must stay.
        if (request.token == _token) _playerId.clear();
    }
}

Task<Json> OnlineClient::CallBoard(std::string board, ApiRequest request) {
    // The board becomes part of the path, so it is checked before the path is built. A board b1
    // with the path "scores" gives "/v1/boards/b1/scores".
    if (!Protocol::IsBoardId(board)) {
        // Keeps the promise that a task ends on a later frame, even though nothing is sent.
        co_await Delay(0);
        throw OnlineError(Kind::NotFound, std::string(Protocol::kUnknownBoard));
    }
    request.path = fmt::format("/v1/boards/{}/{}", board, request.path);
    co_return co_await Call(std::move(request));
}

Task<> OnlineClient::UpdatePlayerName(std::string name) {
    const Json player =
        co_await Call({.method = "PUT", .path = "/v1/me/name", .body = Json::Object({{"name", name}}).Dump()});
    Expect(player["name"].IsText());
}

Task<RemoteConfig> OnlineClient::FetchConfig() {
    const Json config = co_await Call({.method = "GET", .path = "/v1/config"}, kConfigSeconds);
    Expect(config["values"].IsObject());
    co_return RemoteConfig{ReadOptionalText(config["hash"]), config["values"]};
}

Task<LeaderboardEntry> OnlineClient::AddScore(std::string board, std::int64_t score) {
    const std::string body = Json::Object({{"score", score}}).Dump();
    co_return ReadEntry((co_await CallBoard(board, {.method = "POST", .path = "scores", .body = body}))["entry"]);
}

Task<std::vector<LeaderboardEntry>> OnlineClient::GetTopScores(std::string board, int limit) {
    const Json page = co_await CallBoard(board, {.method = "GET", .path = "scores", .limit = std::to_string(limit)});
    const Json& listed = page["entries"];
    // More entries than were asked for make the whole answer bad, and so does a single malformed
    // entry below.
    Expect(listed.IsArray() && Count(listed.GetItems()) <= limit);
    std::vector<LeaderboardEntry> entries;
    std::ranges::transform(listed.GetItems(), std::back_inserter(entries), ReadEntry);
    co_return entries;
}

Task<std::optional<LeaderboardEntry>> OnlineClient::GetPlayerScore(std::string board) {
    const Json answer = co_await CallBoard(board, {.method = "GET", .path = "me"});
    // A null entry means that the player has no score yet; an answer without the key is malformed.
    Expect(answer.Find("entry") != nullptr);
    co_return answer["entry"].IsNull() ? std::nullopt : std::optional(ReadEntry(answer["entry"]));
}

void OnlineClient::RecordEvent(std::string name, Json params) {
    // Listeners hear of the event first, whatever the consent, and even if it is then dropped for
    // its size. The name and params are moved away on the next line, so this cannot come later.
    onEventRecorded.Emit(name, params);
    std::string event = Json::Object({{"name", std::move(name)}, {"params", std::move(params)}}).Dump();
    if (event.size() > Protocol::kMaxEventBytes) return; // it would be refused, and its whole batch with it
    // A full queue loses its oldest event, so it holds the latest 2000.
    if (_events.size() >= kMaxQueuedEvents) _events.pop_front();
    _events.push_back(std::move(event));
}

void OnlineClient::Poll() {
    _transport->Poll();
    const bool due = _hasConsent && !_events.empty() && Clock().RealSeconds() >= _nextBatchAt;
    // One batch is under way at a time. A new one would otherwise start on every poll until the
    // first answer set _nextBatchAt.
    if (due && _sendingEvents.IsDone()) _sendingEvents = SendEvents();
}

// The size is tested before an event is taken, so the last one may carry the batch past half of
// kMaxBodyBytes. The other half leaves room for it, the commas and the wrapper.
std::vector<std::string> OnlineClient::TakeBatch() {
    std::vector<std::string> batch;
    for (std::size_t bytes = 0;
         !_events.empty() && Count(batch) < Protocol::kMaxEventsInBatch && bytes < Protocol::kMaxBodyBytes / 2;
         _events.pop_front()) {
        bytes += batch.emplace_back(std::move(_events.front())).size();
    }
    return batch;
}

Task<> OnlineClient::SendEvents() {
    // The batch leaves the queue but is kept here until the answer comes, so that a failure can
    // put it back.
    const std::vector<std::string> batch = TakeBatch();
    try {
        co_await Call(EventsRequest(batch));
        _nextBatchAt = Clock().RealSeconds() + kBatchIntervalSeconds;
    } catch (const OnlineError& error) {
        _nextBatchAt = Clock().RealSeconds() + kBatchRetrySeconds;
        // A refused batch would be refused again, so it is dropped. Others return to the front, in
        // their old order, if they fit: with 1950 events queued meanwhile, a batch of 60 would
        // make 2010 and is lost.
        const bool worthKeeping = error.kind != Kind::Refused && _events.size() + batch.size() <= kMaxQueuedEvents;
        if (worthKeeping) _events.insert(_events.begin(), batch.begin(), batch.end());
    }
}

} // namespace Quillmere
