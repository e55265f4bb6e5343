#pragma once

#include <string_view>

/// The events that the lifetime statistics know.
namespace Quillmere::Stats::GameEventNames {

inline constexpr std::string_view SessionStart = "session_start";
inline constexpr std::string_view SessionEnd = "session_end";
inline constexpr std::string_view MatchStart = "match_start";
/// With "score" and "duration_s".
inline constexpr std::string_view MatchEnd = "match_end";
/// With "score", the match's score so far.
inline constexpr std::string_view ScoreUpdated = "score_updated";
inline constexpr std::string_view ChallengeCompleted = "challenge_completed";
/// With "amount" and "source".
inline constexpr std::string_view CurrencyEarned = "currency_earned";
/// With "amount" and "sink".
inline constexpr std::string_view CurrencySpent = "currency_spent";
inline constexpr std::string_view CorrectReport = "correct_report";

} // namespace Quillmere::Stats::GameEventNames
