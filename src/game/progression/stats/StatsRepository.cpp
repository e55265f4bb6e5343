/*
 * Converts the statistics to and from one stored record. Loading and saving walk the same field
 * list, and overloads chosen by field type handle numbers and lists, so the two directions cannot
 * drift apart.
 */
#include "game/progression/stats/StatsRepository.h"

#include "engine/core/Numbers.h"
#include "engine/storage/Preferences.h"
#include "game/progression/StoredRecord.h"

namespace Quillmere::Stats {

namespace {

/// Calls `visit(name, field)` for every stored field, in the stored order.
void ForEachField(auto& snapshot, auto visit) {
    // These names are the keys of the stored record: after a rename, the old value would read as 0
    // or empty. A new field must be added here, or it is neither loaded nor saved.
    visit("matches", snapshot.matches);
    visit("bestScore", snapshot.bestScore);
    visit("playtime_s", snapshot.playtime_s);
    visit("challengesCompleted", snapshot.challengesCompleted);
    visit("coinsEarned", snapshot.coinsEarned);
    visit("coinsSpent", snapshot.coinsSpent);
    visit("correctReports", snapshot.correctReports);
    visit("lastScores", snapshot.lastScores);
    visit("lastMatchDurations", snapshot.lastMatchDurations);
    visit("lastMatchTimestamps", snapshot.lastMatchTimestamps);
    visit("totalScore", snapshot.totalScore);
}

template <std::integral T>
void ReadField(const Json& stored, T& number) {
    // A number too large for its field is clipped: 3000000000 read into a 32-bit `int` becomes
    // 2147483647.
    number = Saturate<T>(stored.AsInt64().value_or(0));
}

template <class T>
void ReadField(const Json& stored, std::vector<T>& list) {
    // An unreadable entry is kept as 0, not skipped, so later entries keep their positions across
    // the parallel lists.
    for (const Json& item : stored.GetItems()) ReadField(item, list.emplace_back());
}

Json ToJson(std::int64_t number) {
    return number;
}

template <class T>
Json ToJson(const std::vector<T>& list) {
    return Json::Array(Json::Items(list.begin(), list.end()));
}

} // namespace

StatsSnapshot StatsRepository::Load() const {
    const Json record = StoredRecord::Load(Key);
    StatsSnapshot snapshot;
    ForEachField(snapshot, [&](const char* name, auto& field) { ReadField(record[name], field); });
    return snapshot;
}

void StatsRepository::Save(const StatsSnapshot& snapshot) {
    Json::Members record;
    ForEachField(snapshot, [&](const char* name, const auto& field) { record.emplace_back(name, ToJson(field)); });
    StoredRecord::Save(Key, std::move(record));
}

void StatsRepository::Reset() {
    // Removes the key itself, unlike `StatsService::Reset`, which stores a zeroed record.
    Prefs().Delete(Key);
    Prefs().Save();
}

} // namespace Quillmere::Stats
