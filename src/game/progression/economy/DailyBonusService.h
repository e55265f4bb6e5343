#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Singleton.h"
#include "game/progression/economy/EconomyServiceLocator.h"

namespace Quillmere::Economy {

/// The last claim, as it is stored.
struct DailyBonusState {
    /// "yyyy-MM-dd"; empty before the first claim.
    std::string lastClaimLocalDate;
    int streak = 0;
    int lastPrevDayGames = 0;
};

/// What a claim would bring at this moment.
struct DailyBonusPreviewDto {
    int amount = 0;
    int streakAfter = 0;
    bool canClaim = false;
    std::string reason;
};

/// Pays a bonus once for each local date. It grows with a streak of consecutive days, with the player's rank and with
/// the matches of the day before.
class DailyBonusService : public Singleton<DailyBonusService>, public Services::Economy::IDailyBonusService {
public:
    std::optional<int> TryClaim(int prevDayGames, std::string_view rankSlug) override;
    int GetCurrentStreak() const override { return _state.streak; }

    DailyBonusPreviewDto GetPreviewReward(int prevDayGames, std::string_view rankSlug) const;
    DailyBonusPreviewDto GetPreviewRewardDto(int prevDayGames, std::string_view rankSlug) const {
        return GetPreviewReward(prevDayGames, rankSlug);
    }
    bool HasClaimedToday() const;

private:
    void OnCreate() override;

    int ComputeNextStreak() const;
    void SaveState() const;

    DailyBonusState _state;
};

} // namespace Quillmere::Economy
