/*
 * Pays the end-of-match rewards and returns the amounts. Grant keeps no record of having paid, so
 * its caller must call it once per match and keep the result.
 */
#include "game/play/hud/overlays/MatchRewards.h"

#include "engine/core/Numbers.h"
#include "game/foundation/config/ConfigAccess.h"
#include "game/foundation/config/ConfigKeys.h"
#include "game/play/inspection/ReputationManager.h"
#include "game/progression/economy/CurrencyManager.h"
#include "game/progression/economy/HourlyRewardTracker.h"

namespace Quillmere {

namespace {

int GrantHourlyReward() {
    const auto tracker = Economy::HourlyRewardTracker::Instance();
    return tracker ? tracker->FlushAndGrantOnGameOver() : 0;
}

int GrantStreakReward() {
    const int perStreak = ConfigAccess::GetInt(Config::Keys::kMatchRewardPerStreak, 1);
    const auto reputation = ReputationManager::Instance();
    const int streaks = reputation ? reputation->GetCompletedStreaksThisMatch() : 0;
    const auto currency = Economy::CurrencyManager::Instance();
    // A reward set to 0 or less in the configuration turns streak pay off.
    if (!currency || perStreak <= 0 || streaks <= 0) return 0;

    // The product saturates, so a huge configured reward can't overflow into a negative payment.
    return currency->Earn(SaturatingMultiply(perStreak, streaks), "match_streak_reward", "match_streaks");
}

} // namespace

MatchRewards MatchRewards::Grant() {
    return {GrantHourlyReward(), GrantStreakReward()};
}

} // namespace Quillmere
