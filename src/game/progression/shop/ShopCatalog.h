#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Names.h"
#include "engine/render/Sprite.h"

namespace Quillmere {
class Schema;
} // namespace Quillmere

namespace Quillmere::Shop {

/// A consumable is counted and can be bought again; the others are owned, and bought once.
enum class ShopItemType { Consumable, Upgrade, Cosmetic };
constexpr auto EnumNames(ShopItemType) {
    return std::array{"Consumable", "Upgrade", "Cosmetic"};
}

/// One thing for sale.
struct ShopItem {
    std::string id;
    ShopItemType type = ShopItemType::Consumable;
    /// Names the tab that lists it, whatever its type.
    std::string category;
    /// Keys of the "Objects" table.
    std::string locKeyName;
    std::string locKeyDescription;
    /// Before the configured multiplier and the rounding.
    int basePrice = 100;
    Sprite icon;
    /// What using a consumable does, such as "power:radar duration=8".
    std::string specialAbility;

    void Describe(Schema& schema);
};

/// The authored list of items, in the order of the shop. Empty slots are dropped when it is read.
struct ShopCatalog {
    std::vector<ShopItem> items;

    /// The first with exactly that id, or null.
    const ShopItem* GetById(std::string_view id) const;
    /// Those of exactly that category; all for an empty one.
    std::vector<const ShopItem*> GetByCategory(std::string_view category) const;

    void Describe(Schema& schema);
};

} // namespace Quillmere::Shop
