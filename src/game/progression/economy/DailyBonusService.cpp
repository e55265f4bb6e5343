/*
 * Works out a daily bonus from the streak of days, the player's rank and the previous day's games,
 * and pays it through CurrencyManager. GetPreviewReward computes amount and streak without
 * changing anything; TryClaim builds on it, so what is shown and what is asked for follow the same
 * rules. A claim advances the state in memory, pays, and then either stores the state or puts the
 * old one back. The settings are read at each preview, so a configuration change counts from the
 * next one.
 */
#include "game/progression/economy/DailyBonusService.h"

#include <algorithm>
#include <utility>

#include "engine/Engine.h"
#include "engine/device/WallClock.h"
#include "game/foundation/analytics/Analytics.h"
#include "game/foundation/config/ConfigAccess.h"
#include "game/foundation/config/ConfigUtils.h"
#include "game/progression/StoredRecord.h"
#include "game/progression/economy/CurrencyManager.h"

namespace Quillmere::Economy {

namespace {

namespace Keys = Config::Keys;

constexpr std::string_view kStateKey = "economy_daily_bonus_state";
constexpr std::string_view kDatePattern = "yyyy-MM-dd";
constexpr std::string_view kReason = "daily_bonus";

constexpr int kDefaultBaseReward = 50;
constexpr int kDefaultStreakMax = 7;
constexpr float kDefaultStreakStep = 0.1f;
constexpr int kDefaultGamesStep = 3;
constexpr int kDefaultGamesStepBoost = 10;

std::string TodayText() {
    return WallClock().Today().Format(kDatePattern);
}

// A rank that is not listed gets 1, as does unreadable JSON. If several keys differ only in letter
// case, the last one counts.
float GetRankMultiplier(std::string_view rankSlug) {
    const Json ranks = Json::Parse(ConfigAccess::GetString(Keys::kDailyRankMultipliers, "")).value_or(Json());
    float multiplier = 1;
    for (const auto& [rank, value] : ranks.GetMembers()) {
        if (EqualsIgnoringCase(rank, rankSlug)) multiplier = Config::ConfigUtils::GetFloat(ranks, rank, multiplier);
    }
    return multiplier;
}

// With the default settings and a multiplier of 1, day 3 gives 50 * (1 + 0.1 * 2) = 60. From day 7
// on the growth stops, at 80.
int StreakReward(int streak, std::string_view rankSlug) {
    // At least 1, so that the range given to Clamp below is not reversed.
    const int streakMax = std::max(1, ConfigAccess::GetInt(Keys::kDailyStreakMax, kDefaultStreakMax));
    const auto steps = static_cast<float>(Clamp(streak, 1, streakMax) - 1);
    const float growth = ConfigAccess::GetFloat(Keys::kDailyStreakStep, kDefaultStreakStep) * steps;
    const auto base = static_cast<float>(ConfigAccess::GetInt(Keys::kDailyBaseReward, kDefaultBaseReward));
    return RoundToInt(GetRankMultiplier(rankSlug) * base * (1 + growth));
}

// Counts full steps only: by default 7 games make 2 steps of 3, and so 20. The lower limit of 1 on
// the step rules out a division by zero.
int GamesBoost(int prevDayGames) {
    const int gamesPerStep = std::max(1, ConfigAccess::GetInt(Keys::kDailyGamesStep, kDefaultGamesStep));
    const int boost = std::max(0, ConfigAccess::GetInt(Keys::kDailyGamesStepBoost, kDefaultGamesStepBoost));
    return SaturatingMultiply(boost, FloorToInt(static_cast<double>(prevDayGames) / gamesPerStep));
}

} // namespace

void DailyBonusService::OnCreate() {
    if (!ClaimLastingInstance()) return;
    const Json record = StoredRecord::Load(kStateKey);
    // Absent members read as no claim yet and a streak of 0, so a first run needs no special case.
    _state = {.lastClaimLocalDate = record["lastClaimLocalDate"].AsText().value_or(""),
              .streak = record["streak"].AsInt().value_or(0),
              .lastPrevDayGames = record["lastPrevDayGames"].AsInt().value_or(0)};
}

// Gives nothing when no bonus is on offer, 0 when one was on offer but could not be credited, and
// otherwise the sum credited.
std::optional<int> DailyBonusService::TryClaim(int prevDayGames, std::string_view rankSlug) {
    const DailyBonusPreviewDto bonus = GetPreviewReward(prevDayGames, rankSlug);
    if (!bonus.canClaim || bonus.amount <= 0) return std::nullopt;

    // Marked before it is paid: the payment runs listeners, which may claim again.
    const DailyBonusState unclaimed = std::exchange(_state, {TodayText(), bonus.streakAfter, prevDayGames});
    const auto currency = CurrencyManager::Instance();
    // Near the cap this can be less than the bonus; the day then still counts as claimed.
    const int credited = currency ? currency->Earn(bonus.amount, kReason, kReason) : 0;
    if (credited <= 0) {
        // Nothing has been stored yet, so restoring the memory is enough. The day stays open, and
        // a player with a full balance can claim after spending.
        _state = unclaimed;
        return 0;
    }
    SaveState();
    Analytics::Track("daily_bonus_claimed", {{"currency", CurrencyManager::CurrencyId},
                                             {"amount", credited},
                                             {"streak", bonus.streakAfter},
                                             {"rank", rankSlug}});
    return credited;
}

DailyBonusPreviewDto DailyBonusService::GetPreviewReward(int prevDayGames, std::string_view rankSlug) const {
    // Keeps the present streak in the answer, so switching the bonus off does not show it as lost.
    if (!ConfigAccess::GetBool(Keys::kDailyEnabled, true)) return {0, _state.streak, false, "disabled"};
    const int streak = ComputeNextStreak();
    const int amount = SaturatingAdd(StreakReward(streak, rankSlug), GamesBoost(prevDayGames));
    // After a claim the amount is still filled in, so canClaim is what tells whether it can be
    // had.
    return {std::max(0, amount), streak, !HasClaimedToday(), std::string(kReason)};
}

bool DailyBonusService::HasClaimedToday() const {
    return _state.lastClaimLocalDate == TodayText();
}

// A streak of 4 last claimed yesterday becomes 5, and on the day of the claim it stays as it is.
// Any other gap, or no readable date, starts again at 1.
int DailyBonusService::ComputeNextStreak() const {
    const std::optional<Date> lastClaim = Date::Parse(_state.lastClaimLocalDate, kDatePattern);
    if (!lastClaim) return 1;
    const std::int64_t days = WallClock().Today().DayNumber() - lastClaim->DayNumber();
    if (days == 0) return _state.streak;
    return days == 1 ? SaturatingAdd(_state.streak, 1) : 1;
}

void DailyBonusService::SaveState() const {
    // The member names must match those read in OnCreate, or the value falls back to its default
    // at the next load.
    StoredRecord::Save(kStateKey, {{"lastClaimLocalDate", _state.lastClaimLocalDate},
                                   {"streak", _state.streak},
                                   {"lastPrevDayGames", _state.lastPrevDayGames}});
}

} // namespace Quillmere::Economy
