/*
 * Returns the concrete singletons of this moment as their narrow interfaces, so that callers
 * depend only on those and not on the managers behind them.
 */
#include "game/progression/economy/EconomyServiceLocator.h"

#include "game/progression/economy/CurrencyManager.h"
#include "game/progression/economy/DailyBonusService.h"

namespace Quillmere::Services::Economy::EconomyServiceLocator {

Ref<ICurrencyService> TryGetCurrency() {
    return Quillmere::Economy::CurrencyManager::Instance();
}

Ref<IDailyBonusService> TryGetDailyBonus() {
    return Quillmere::Economy::DailyBonusService::Instance();
}

} // namespace Quillmere::Services::Economy::EconomyServiceLocator
