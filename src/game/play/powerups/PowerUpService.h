#pragma once

#include <optional>
#include <string_view>

#include "engine/scene/Singleton.h"

namespace Quillmere::PowerUps {

struct Ability;

/// The effects that consumable items have on a match.
class PowerUpService : public Singleton<PowerUpService> {
public:
    /// Marks every reportable vehicle for some game seconds.
    void ActivateRadar(float seconds);
    /// Gives the number of vehicles removed.
    int ClearLane(int lane);
    void ApplyDailyReputationBoost(int amount);

    // These follow the rules of `PowerUpResolver`.
    bool TryUseByItemId(std::string_view itemId);
    bool TryUseByMeta(std::string_view itemId, std::string_view ability);
    bool ExecuteAbilityFromMeta(std::string_view ability, std::optional<int> lane = {});

private:
    void OnCreate() override { ClaimLastingInstance(); }
    void Execute(const Ability& ability, std::optional<int> lane);
};

} // namespace Quillmere::PowerUps
