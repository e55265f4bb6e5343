/*
 * Turns named events into changes of the lifetime record. `Track` applies an event to the
 * snapshot, then saves it and tells listeners, so each event costs one save. The running score
 * lives beside the snapshot and is not stored; it supplies the gain of an update and stands in for
 * a score that an event leaves out.
 */
#include "game/progression/stats/StatsService.h"

#include <algorithm>

#include "engine/core/Numbers.h"
#include "game/foundation/analytics/Analytics.h"
#include "game/foundation/config/ConfigUtils.h"

namespace Quillmere::Stats {

namespace {

/// A number without its fraction, or a whole number written as text.
template <class T>
T WholeNumberOr(const Json& value, T fallback) {
    // The text "12" gives 12. Text that is no whole number gives the fallback, as does a missing
    // value.
    const std::optional<std::string> text = value.AsText();
    return Saturate<T>((text ? ParseInteger(*text) : value.AsInt64()).value_or(fallback));
}

void CountOne(int& counter) {
    counter = SaturatingAdd(counter, 1);
}

/// The currency reports its own events too: "soft" tells these apart from them.
void CountCoins(int& total, const Json& payload, std::string_view analyticsEvent, const char* partyKey) {
    const int amount = WholeNumberOr(payload["amount"], 0);
    const std::string party = Config::ConfigUtils::GetString(payload, partyKey, "");
    total = SaturatingAdd(total, amount);
    Analytics::Track(analyticsEvent,
                     {{"currency", "soft"}, {"amount", amount}, {partyKey, party.empty() ? "unknown" : party}});
}

} // namespace

// `_repo` must stay declared before `_snapshot`: members are initialised in that order, and the
// snapshot is loaded through the repository.
StatsService::StatsService(std::unique_ptr<IStatsRepository> repository)
    : _repo(std::move(repository)), _snapshot(_repo->Load()) {}

void StatsService::Track(std::string_view eventName, Json::Members payload) {
    Apply(eventName, Json::Object(std::move(payload)));
    Publish();
}

void StatsService::Reset() {
    _snapshot = StatsSnapshot::CreateDefault();
    // Cleared as well, so that the next score update counts its gain from 0.
    _currentScore = 0;
    Publish();
}

void StatsService::Apply(std::string_view eventName, const Json& payload) {
    if (eventName == GameEventNames::MatchStart) {
        _currentScore = 0;
        CountOne(_snapshot.matches);
    } else if (eventName == GameEventNames::ScoreUpdated) {
        // Without a readable score the current one is used, which makes the gain 0.
        UpdateScore(WholeNumberOr(payload["score"], _currentScore));
    } else if (eventName == GameEventNames::CorrectReport) {
        CountOne(_snapshot.correctReports);
    } else if (eventName == GameEventNames::ChallengeCompleted) {
        CountOne(_snapshot.challengesCompleted);
    } else if (eventName == GameEventNames::CurrencyEarned) {
        CountCoins(_snapshot.coinsEarned, payload, "economy_earn", "source");
    } else if (eventName == GameEventNames::CurrencySpent) {
        CountCoins(_snapshot.coinsSpent, payload, "economy_spend", "sink");
    } else if (eventName == GameEventNames::MatchEnd) {
        // A match that ends without a score is recorded with the last one reported.
        EndMatch(WholeNumberOr(payload["score"], _currentScore), WholeNumberOr<std::int64_t>(payload["duration_s"], 0));
    }
}

void StatsService::UpdateScore(int score) {
    // Subtracted in 64 bits, as two `int` scores can lie further apart than an `int` holds. Going
    // from 100 to 120 reports 20; falling to 90 gives -10 and reports nothing, but 90 becomes the
    // new base.
    const int gain = Saturate<int>(std::int64_t{score} - _currentScore);
    _currentScore = score;
    _snapshot.bestScore = std::max(_snapshot.bestScore, score);
    if (gain > 0) Analytics::Track("economy_earn", {{"currency", "score"}, {"amount", gain}, {"source", "gameplay"}});
}

void StatsService::EndMatch(int score, std::int64_t durationSeconds) {
    // The match enters the lists even with a duration of 0; only the playtime needs a positive
    // one.
    _snapshot.AddFinalMatch(score, durationSeconds);
    if (durationSeconds > 0) _snapshot.playtime_s = SaturatingAdd(_snapshot.playtime_s, durationSeconds);
}

void StatsService::Publish() {
    // Saved before the signal, so listeners hear of figures already passed to the repository.
    _repo->Save(_snapshot);
    OnStatsUpdated.Emit(_snapshot);
}

} // namespace Quillmere::Stats
