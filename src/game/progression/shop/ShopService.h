#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Signal.h"
#include "engine/scene/Singleton.h"
#include "game/progression/shop/ShopCatalog.h"

namespace Quillmere::Shop {

/// The numbers are sent to analytics.
enum class ShopPurchaseResult { Success, InsufficientFunds, AlreadyOwned, NotFound, UnknownError };

/// How a purchase went, or would go. It tests as true for a success.
struct PurchaseOutcome {
    ShopPurchaseResult result = ShopPurchaseResult::UnknownError;
    int price = 0;

    explicit operator bool() const { return result == ShopPurchaseResult::Success; }
    bool operator==(const PurchaseOutcome&) const = default;
};

/// Sells items for brevins. An item may be null, which is not found.
class IShopService {
public:
    /// With the price paid, once the balance and the inventory are both saved.
    Signal<const ShopItem&, int> OnPurchaseSuccess;
    /// Not for an item that is not found, nor while the inventory or the currency is missing.
    Signal<const ShopItem&, ShopPurchaseResult> OnPurchaseFail;

    /// A positive multiple of 50; 0 for no item.
    virtual int GetFinalPrice(const ShopItem* item) const = 0;
    /// Changes nothing. The price is the one asked, also when the player cannot afford it.
    virtual PurchaseOutcome CanPurchase(const ShopItem* item) const = 0;
    /// The price is the one paid, so 0 for a failure.
    virtual PurchaseOutcome TryPurchase(const ShopItem* item) = 0;
    virtual PurchaseOutcome CanPurchase(std::string_view itemId) const = 0;
    virtual PurchaseOutcome TryPurchase(std::string_view itemId) = 0;

protected:
    ~IShopService() = default;
};

/// Charges the currency and fills the inventory within one frame, so that a purchase is stored whole or not at all.
class ShopService : public Singleton<ShopService>, public IShopService {
public:
    /// Null when there is none.
    std::shared_ptr<const ShopCatalog> catalog;

    int GetFinalPrice(const ShopItem* item) const override;
    PurchaseOutcome CanPurchase(const ShopItem* item) const override;
    PurchaseOutcome TryPurchase(const ShopItem* item) override;
    PurchaseOutcome CanPurchase(std::string_view itemId) const override { return CanPurchase(FindItem(itemId)); }
    PurchaseOutcome TryPurchase(std::string_view itemId) override { return TryPurchase(FindItem(itemId)); }

    const ShopItem* FindItem(std::string_view itemId) const { return catalog ? catalog->GetById(itemId) : nullptr; }

    void Describe(Schema& schema) override;

private:
    void OnCreate() override { ClaimLastingInstance(); }
    PurchaseOutcome Refuse(const ShopItem& item, PurchaseOutcome refusal, int balance) const;
};

} // namespace Quillmere::Shop
