/*
 * Adds finished matches to the record, keeping the recent ones in three parallel lists where one
 * index means one match.
 */
#include "game/progression/stats/StatsSnapshot.h"

#include <algorithm>

#include "engine/core/Numbers.h"
#include "engine/device/WallClock.h"

namespace Quillmere::Stats {

namespace {

constexpr int kMatchesKept = 10;

void DropOldestIfOverfull(auto& list) {
    // Removes one entry at most, which is enough because each match adds one.
    if (Count(list) > kMatchesKept) list.erase(list.begin());
}

} // namespace

void StatsSnapshot::AddFinalMatch(int score, std::int64_t durationSeconds, std::int64_t endUnixSeconds) {
    lastScores.push_back(score);
    lastMatchDurations.push_back(durationSeconds);
    lastMatchTimestamps.push_back(endUnixSeconds);
    // Each list checks its own length: with 11 scores but 9 durations, only the oldest score goes.
    if (Count(lastScores) > kMatchesKept) {
        DropOldestIfOverfull(lastScores);
        DropOldestIfOverfull(lastMatchDurations);
        DropOldestIfOverfull(lastMatchTimestamps);
    }
    totalScore = SaturatingAdd(totalScore, score);
    bestScore = std::max(bestScore, score);
}

void StatsSnapshot::AddFinalMatch(int score, std::int64_t durationSeconds) {
    AddFinalMatch(score, durationSeconds, WallClock().UnixSeconds());
}

} // namespace Quillmere::Stats
