/*
 * Prices items and sells them. A purchase runs the same check as `CanPurchase`, then spends,
 * delivers and saves, and last reports to analytics and to listeners. Refusals of a known item go
 * through `Refuse`, which reports them too. The inventory and the currency manager must both exist
 * before anything can be sold.
 */
#include "game/progression/shop/ShopService.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Numbers.h"
#include "engine/scene/Assets.h"
#include "game/foundation/analytics/Analytics.h"
#include "game/foundation/config/ConfigAccess.h"
#include "game/progression/economy/CurrencyManager.h"
#include "game/progression/shop/InventoryService.h"

namespace Quillmere::Shop {

namespace {

using enum ShopPurchaseResult;

constexpr int kPriceStep = 50;
// The largest multiple of 50 that an `int` holds. Clamping to it keeps the rounding below from
// overflowing.
constexpr int kHighestPrice = std::numeric_limits<int>::max() / kPriceStep * kPriceStep;

int RoundUpTo50(int value) {
    // Rounds up to a full step: 50 stays 50 and 51 becomes 100. Zero and negative values are
    // raised to 1 first, so the lowest price is 50.
    return ((Clamp(value, 1, kHighestPrice) - 1) / kPriceStep + 1) * kPriceStep;
}

std::string SinkOf(const ShopItem& item) {
    return "shop:" + item.id;
}

std::string_view ErrorOf(ShopPurchaseResult result) {
    switch (result) {
        case AlreadyOwned: return "already_owned";
        case InsufficientFunds: return "insufficient_funds";
        // Reached when `Spend` fails although the check before it had passed.
        default: return "spend_failed";
    }
}

void TrackPurchase(const ShopItem& item, PurchaseOutcome outcome, int balanceBefore, Json::Members::value_type detail) {
    Analytics::Track("shop_purchase", {{"item", item.id},
                                       {"context", SinkOf(item)},
                                       {"price", outcome.price},
                                       {"result", outcome ? "success" : "fail"},
                                       {"balance_before", balanceBefore},
                                       std::move(detail)});
}

void Deliver(const ShopItem& item, IInventoryService& inventory) {
    if (item.type == ShopItemType::Consumable) {
        inventory.AddConsumable(item.id, 1);
    } else {
        inventory.GrantOwnership(item.id);
    }
    // Saved with each delivery, since the inventory keeps its changes in memory until then.
    inventory.Save();
}

} // namespace

int ShopService::GetFinalPrice(const ShopItem* item) const {
    if (!item) return 0;
    // In single precision on purpose: prices that were tuned with this rounding must not move.
    const float multiplier = ConfigAccess::GetFloat(Config::Keys::kShopPriceMultiplier, 1);
    const float price = multiplier * static_cast<float>(std::max(0, item->basePrice));
    // A base price of 130 with a multiplier of 1.5 gives 195, which becomes 200. A negative base
    // counts as 0, and a price that is not finite is also taken as 0, so both cost 50.
    return RoundUpTo50(std::isfinite(price) ? CeilToInt(price) : 0);
}

PurchaseOutcome ShopService::CanPurchase(const ShopItem* item) const {
    if (!item) return {NotFound};
    const auto inventory = InventoryService::Instance();
    const auto currency = Economy::CurrencyManager::Instance();
    if (!inventory || !currency) return {UnknownError};
    // Ownership is tested before pricing, so this refusal carries a price of 0. Consumables skip
    // the test because they can be bought again.
    if (item->type != ShopItemType::Consumable && inventory->IsOwned(item->id)) return {AlreadyOwned};

    const int price = GetFinalPrice(item);
    return {currency->CanSpend(price) ? Success : InsufficientFunds, price};
}

PurchaseOutcome ShopService::TryPurchase(const ShopItem* item) {
    const PurchaseOutcome offer = CanPurchase(item);
    // These two return without analytics or a signal: there is no item to report, or a service is
    // missing. Past this line the item and both instances are known to exist, which the
    // dereferences below rely on.
    if (offer.result == NotFound || offer.result == UnknownError) return offer;

    Economy::ICurrencyManager& currency = *Economy::CurrencyManager::Instance();
    // Read before spending, because analytics gets the balance from both sides of the purchase.
    const int balanceBefore = currency.GetBalance();
    if (!offer) return Refuse(*item, offer, balanceBefore);
    // Spending comes before delivery, so a failed charge hands out nothing.
    if (!currency.Spend(offer.price, "shop_purchase", SinkOf(*item))) {
        return Refuse(*item, {UnknownError, offer.price}, balanceBefore);
    }

    Deliver(*item, *InventoryService::Instance());
    TrackPurchase(*item, offer, balanceBefore, {"balance_after", currency.GetBalance()});
    OnPurchaseSuccess.Emit(*item, offer.price);
    return offer;
}

PurchaseOutcome ShopService::Refuse(const ShopItem& item, PurchaseOutcome refusal, int balance) const {
    TrackPurchase(item, refusal, balance, {"error", ErrorOf(refusal.result)});
    OnPurchaseFail.Emit(item, refusal.result);
    // The asked price goes to analytics above but is dropped here, as nothing was paid.
    return {refusal.result};
}

void ShopService::Describe(Schema& schema) {
    schema.Field("catalog", catalog);
}

} // namespace Quillmere::Shop
