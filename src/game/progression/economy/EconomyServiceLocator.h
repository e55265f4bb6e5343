#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/scene/Ref.h"

namespace Quillmere::Services::Economy {

/// What a screen may do with the currency: watch it.
class ICurrencyService {
public:
    using BalanceHandler = std::function<void(std::string_view currencyId, int delta, std::string_view reason)>;

    virtual int GetBalance() const = 0;
    /// The subscription ends with its owner.
    virtual void SubscribeBalanceChanged(const Owner& owner, BalanceHandler handler) = 0;
    virtual void UnsubscribeBalanceChanged(const Owner& owner) = 0;

protected:
    ~ICurrencyService() = default;
};

/// What a screen may do with the daily bonus.
class IDailyBonusService {
public:
    /// Pays today's bonus and gives the brevins credited; nothing when there is none to claim. A bonus that finds no
    /// room under the cap credits 0 and stays to be claimed.
    virtual std::optional<int> TryClaim(int prevDayGames, std::string_view rankSlug) = 0;
    /// The streak that the last claim reached; 0 before the first.
    virtual int GetCurrentStreak() const = 0;

protected:
    ~IDailyBonusService() = default;
};

/// Hands out the services that exist at this moment; a result does not follow a later replacement.
namespace EconomyServiceLocator {

Ref<ICurrencyService> TryGetCurrency();
Ref<IDailyBonusService> TryGetDailyBonus();

} // namespace EconomyServiceLocator

} // namespace Quillmere::Services::Economy
