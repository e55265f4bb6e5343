#pragma once

namespace Quillmere {

/// The brevins that the end of a match pays.
struct MatchRewards {
    /// For the game hours played.
    int hourly = 0;
    /// For the streaks of correct decisions.
    int streak = 0;

    /// Pays both, and says how much of each the cap let through.
    static MatchRewards Grant();
};

} // namespace Quillmere
