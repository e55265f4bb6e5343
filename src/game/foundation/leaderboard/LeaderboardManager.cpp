/*
 * Sends scores and names to the online leaderboard and reads entries back, turning service
 * failures into neutral results. Each online operation first awaits EnsureInitializedAsync, then
 * passes its request through FailureOf, and reports the outcome to analytics. Failed reads and
 * writes of the board also go through RememberError, which keeps the message, its classified
 * reason and a running count for callers to query. The local player name is separate: it lives in
 * the preferences and needs no sign-in.
 */
#include "game/foundation/leaderboard/LeaderboardManager.h"

#include <algorithm>
#include <array>

#include "engine/Engine.h"
#include "engine/storage/Preferences.h"
#include "game/foundation/analytics/Analytics.h"
#include "game/foundation/services/ServiceFailure.h"
#include "game/foundation/services/ServicesInitializer.h"

namespace Quillmere {

namespace Events = Analytics::AnalyticsEvents::Leaderboard;

namespace {

using Reason = LeaderboardManager::LeaderboardErrorReason;

// Sorts a failure by words in its message, ignoring case. "Request timeout" gives Network, and a
// message that matches neither list gives Unknown.
Reason Classify(std::string_view message) {
    const auto mentions = [&](std::string_view fragment) { return ContainsIgnoringCase(message, fragment); };
    // All three words must occur, in any order. This test comes first, so "Network error:
    // leaderboard not found" counts as ConfigNotFound.
    if (std::ranges::all_of(std::array{"leaderboard", "not", "found"}, mentions)) return Reason::ConfigNotFound;
    if (std::ranges::any_of(std::array{"network", "internet", "timed out", "timeout"}, mentions))
        return Reason::Network;
    return Reason::Unknown;
}

void TrackFailure(std::string_view event, const ServiceFailure& failure, Json::Members details = {}) {
    // The common fields go in front of the caller's own, so a failed GetTopAsync reports result,
    // error and then limit.
    details.insert(details.begin(), {{"result", "fail"}, {"error", failure.className}});
    Analytics::Track(event, std::move(details));
}

} // namespace

Task<> LeaderboardManager::EnsureInitializedAsync() {
    // The flag alone is not enough: a player who is no longer signed in goes through the services
    // again.
    if (_initialized && Online().IsSignedIn()) co_return;
    co_await ServicesInitializer::EnsureAsync();
    // Set only after a real sign-in, so an unsuccessful attempt is repeated by the next operation.
    if (Online().IsSignedIn()) _initialized = true;
    // The slow path forgets the last error whether or not sign-in succeeded, but leaves the
    // failure count alone. The early return above clears nothing.
    _lastErrorMessage.reset();
    _lastErrorReason = Reason::None;
}

Task<> LeaderboardManager::SubmitScoreAsync(std::int64_t score) {
    co_await EnsureInitializedAsync();
    if (const auto failure = co_await FailureOf(Online().AddScore(leaderboardId, score))) {
        Log::Error("[Leaderboard] Error enviando la puntuación: {}", failure->message);
        RememberError(failure->message);
        TrackFailure(Events::SubmitScore, *failure);
        co_return;
    }
    Log::Info("[Leaderboard] Puntuación enviada a {}: {}", leaderboardId, score);
    Analytics::Track(Events::SubmitScore, {{"result", "success"}, {"score", score}});
}

Task<std::vector<LeaderboardEntry>> LeaderboardManager::GetTopAsync(int limit) {
    co_await EnsureInitializedAsync();
    // The request is kept in a variable because its result is read later, once FailureOf has found
    // no failure.
    const auto request = Online().GetTopScores(leaderboardId, limit);
    if (const auto failure = co_await FailureOf(request)) {
        Log::Error("[Leaderboard] Error leyendo las mejores puntuaciones: {}", failure->message);
        RememberError(failure->message);
        TrackFailure(Events::GetTop, *failure, {{"limit", limit}});
        co_return {};
    }
    std::vector<LeaderboardEntry> entries = request.Result();
    Analytics::Track(Events::GetTop, {{"result", "success"}, {"count", Count(entries)}, {"limit", limit}});
    co_return entries;
}

Task<std::optional<LeaderboardEntry>> LeaderboardManager::GetMyEntryAsync() {
    co_await EnsureInitializedAsync();
    const auto request = Online().GetPlayerScore(leaderboardId);
    if (const auto failure = co_await FailureOf(request)) {
        Log::Warning("[Leaderboard] No se pudo leer la entrada del jugador: {}", failure->message);
        RememberError(failure->message);
        TrackFailure(Events::GetMyEntry, *failure);
        co_return std::nullopt;
    }
    std::optional<LeaderboardEntry> entry = request.Result();
    // A player without an entry is a successful read reported as "not_found", with a null rank,
    // and does not count as a failure. A stored rank of 0 is reported as 1.
    Analytics::Track(Events::GetMyEntry, {{"result", entry ? "success" : "not_found"},
                                          {"rank", entry ? Json(SaturatingAdd(entry->rank, 1)) : Json()}});
    co_return entry;
}

Task<bool> LeaderboardManager::TryUpdatePlayerNameAsync(std::string playerName) {
    // Tested before the services are started, so a blank name costs no sign-in and sends no event.
    if (IsBlank(playerName)) co_return false;
    co_await EnsureInitializedAsync();
    if (const auto failure = co_await FailureOf(Online().UpdatePlayerName(playerName))) {
        Log::Warning("[Leaderboard] No se pudo actualizar el nombre en línea: {}", failure->message);
        // This failure is tracked but not remembered, so it changes neither the failure count nor
        // the last error's reason.
        TrackFailure(Events::NameUpdate, *failure);
        co_return false;
    }
    // The event carries the length of the name, not the name itself.
    Analytics::Track(Events::NameUpdate, {{"result", "success"}, {"name_len", Utf16Length(playerName)}});
    co_return true;
}

std::string LeaderboardManager::GetLocalPlayerName() {
    return Prefs().GetString(PlayerNameKey);
}

void LeaderboardManager::SetLocalPlayerName(std::string_view name) {
    Prefs().SetString(PlayerNameKey, name);
    Prefs().Save();
}

void LeaderboardManager::RememberError(const std::string& message) {
    // The addition saturates, so a very long run of failures cannot overflow the count.
    _failureCount = SaturatingAdd(_failureCount, 1);
    _lastErrorMessage = message;
    _lastErrorReason = Classify(message);
}

void LeaderboardManager::Describe(Schema& schema) {
    schema.Field("leaderboardId", leaderboardId);
}

} // namespace Quillmere
