#include "game/play/hud/overlays/MatchRewards.h"

#include "engine/core/Numbers.h"
#include "game/foundation/config/ConfigAccess.h"
#include "game/foundation/config/ConfigKeys.h"
#include "game/play/inspection/ReputationManager.h"

namespace Quillmere {

namespace {

int GrantHourlyReward() {
    // WIRE(progression): return the tracker's FlushAndGrantOnGameOver(), or 0 without a tracker
    return 0;
}

int GrantStreakReward() {
    const int perStreak = ConfigAccess::GetInt(Config::Keys::kMatchRewardPerStreak, 1);
    const auto reputation = ReputationManager::Instance();
    const int streaks = reputation ? reputation->GetCompletedStreaksThisMatch() : 0;
    if (perStreak <= 0 || streaks <= 0) return 0;

    const int amount = SaturatingMultiply(perStreak, streaks);
    // WIRE(progression): 0 without a currency service, else Earn(amount, "match_streak_reward", "match_streaks")
    return amount;
}

} // namespace

MatchRewards MatchRewards::Grant() {
    return {GrantHourlyReward(), GrantStreakReward()};
}

} // namespace Quillmere
