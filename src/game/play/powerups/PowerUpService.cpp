/*
 * Runs the effects of abilities and reports them to analytics. An item use goes from
 * TryUseByItemId or TryUseByMeta to PowerUpResolver, which takes the stock and comes back through
 * ExecuteAbilityFromMeta; that parses the text and lets Execute pick the effect. Calling
 * ExecuteAbilityFromMeta directly therefore costs no stock.
 */
#include "game/play/powerups/PowerUpService.h"

#include <algorithm>

#include "engine/Engine.h"
#include "game/foundation/analytics/Analytics.h"
#include "game/play/powerups/Ability.h"
#include "game/play/powerups/PowerUpResolver.h"
#include "game/play/powerups/RadarDetector.h"
#include "game/play/powerups/ReputationTempBoostService.h"
#include "game/play/spawning/VehicleSpawner.h"
#include "game/progression/shop/ShopService.h"

namespace Quillmere::PowerUps {

namespace {

constexpr int kBoostHours = 24;

} // namespace

void PowerUpService::ActivateRadar(float seconds) {
    Ref<RadarDetector> radar = Find<RadarDetector>();
    // An existing radar is reused, and a new one is kept across scenes, so a second use restarts
    // the time instead of adding a detector.
    if (!radar) {
        radar = CreateObjectWith<RadarDetector>();
        radar->Object().KeepAcrossScenes();
    }
    radar->Activate(seconds);
    Analytics::Track("powerup_radar", {{"duration_s", seconds}});
}

int PowerUpService::ClearLane(int lane) {
    const auto spawner = Find<VehicleSpawner>();
    const int removed = spawner ? spawner->ClearLaneVehicles(lane) : 0;
    Analytics::Track("powerup_clear_lane", {{"lane", lane}, {"removed", removed}});
    return removed;
}

void PowerUpService::ApplyDailyReputationBoost(int amount) {
    // The hours are passed explicitly, so the boost service's own default duration plays no part
    // here.
    ReputationTempBoostService::Ensure()->ApplyBoostNow(amount, kBoostHours);
    Analytics::Track("powerup_reputation_boost", {{"amount", amount}, {"duration_h", kBoostHours}});
}

bool PowerUpService::TryUseByItemId(std::string_view itemId) {
    const auto shop = Shop::ShopService::Instance();
    const Shop::ShopItem* item = shop ? shop->FindItem(itemId) : nullptr;
    return item && TryUseByMeta(item->id, item->specialAbility);
}

bool PowerUpService::TryUseByMeta(std::string_view itemId, std::string_view ability) {
    return !IsBlank(itemId) && PowerUpResolver::TryUseByMeta(itemId, ability);
}

bool PowerUpService::ExecuteAbilityFromMeta(std::string_view ability, std::optional<int> lane) {
    const std::optional<Ability> parsed = Ability::Parse(ability);
    // Clearing an empty lane still counts as a use: the number removed is not part of the result.
    return parsed && Guarded([&] { Execute(*parsed, lane); });
}

void PowerUpService::Execute(const Ability& ability, std::optional<int> lane) {
    switch (ability.kind) {
        case Ability::Kind::Radar: ActivateRadar(ability.durationSeconds); break;
        // The text's lane comes first, then the caller's, then 0: lane=2 beats a caller's 1, and
        // -3 becomes 0.
        case Ability::Kind::ClearLane: ClearLane(std::max(0, ability.lane.value_or(lane.value_or(0)))); break;
        case Ability::Kind::ReputationBoost: ApplyDailyReputationBoost(ability.amount); break;
    }
}

} // namespace Quillmere::PowerUps
