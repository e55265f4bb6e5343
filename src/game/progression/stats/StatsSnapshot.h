#pragma once

#include <cstdint>
#include <vector>

namespace Quillmere::Stats {

/// The lifetime figures of this device.
struct StatsSnapshot {
    /// Matches begun, finished or not.
    int matches = 0;
    /// Follows the running match too.
    int bestScore = 0;
    std::int64_t playtime_s = 0;
    int challengesCompleted = 0;
    int coinsEarned = 0;
    int coinsSpent = 0;
    int correctReports = 0;
    /// The last ten finished matches, oldest first. In a damaged record the three lists may differ in length.
    std::vector<int> lastScores;
    std::vector<std::int64_t> lastMatchDurations;
    std::vector<std::int64_t> lastMatchTimestamps;
    std::int64_t totalScore = 0;

    static StatsSnapshot CreateDefault() { return {}; }

    void AddFinalMatch(int score, std::int64_t durationSeconds, std::int64_t endUnixSeconds);
    /// A match that ends now.
    void AddFinalMatch(int score, std::int64_t durationSeconds);
    void AddFinalScore(int score) { AddFinalMatch(score, 0); }

    bool operator==(const StatsSnapshot&) const = default;
};

} // namespace Quillmere::Stats
