/*
 * Adds to the registry what a player keeps or earns between matches: currency, rewards, missions,
 * purchases and statistics, together with the power-ups.
 */
#include "app/registry/Registry.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/play/powerups/PowerUpService.h"
#include "game/play/powerups/RadarDetector.h"
#include "game/play/powerups/ReputationTempBoostService.h"
#include "game/progression/economy/CurrencyManager.h"
#include "game/progression/economy/DailyBonusService.h"
#include "game/progression/economy/HourlyRewardTracker.h"
#include "game/progression/missions/MissionsService.h"
#include "game/progression/shop/InventoryService.h"
#include "game/progression/shop/ShopService.h"
#include "game/progression/stats/StatsBootstrap.h"

namespace Quillmere {

void RegisterProgressionComponents(ComponentRegistry& registry) {
    registry.Add<Economy::CurrencyManager, Economy::DailyBonusService, Economy::HourlyRewardTracker>();
    registry.Add<Missions::MissionsService, Shop::InventoryService, Shop::ShopService, Stats::StatsBootstrap>();
    // The power-ups live under game/play but are registered here. DefineGame also ensures the two
    // services after the first scene, but not RadarDetector.
    registry.Add<PowerUps::PowerUpService, PowerUps::RadarDetector, PowerUps::ReputationTempBoostService>();
}

} // namespace Quillmere
