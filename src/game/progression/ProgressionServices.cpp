/*
 * Calls Ensure on five services in turn. Statistics come before currency, which reports its
 * changes to them, and currency before the daily bonus, which pays through it.
 */
#include "game/progression/ProgressionServices.h"

#include "game/progression/economy/CurrencyManager.h"
#include "game/progression/economy/DailyBonusService.h"
#include "game/progression/economy/HourlyRewardTracker.h"
#include "game/progression/missions/MissionsService.h"
#include "game/progression/stats/StatsBootstrap.h"

namespace Quillmere {

void EnsureProgressionServices() {
    Stats::StatsBootstrap::Ensure();
    Economy::CurrencyManager::Ensure();
    Economy::DailyBonusService::Ensure();
    Economy::HourlyRewardTracker::Ensure();
    Missions::MissionsService::Ensure();
}

} // namespace Quillmere
