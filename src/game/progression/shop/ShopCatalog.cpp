/*
 * Reads the authored items and looks them up by id or category. Lookups return pointers into
 * `items`, so these hold only while the catalogue lives and its list is unchanged.
 */
#include "game/progression/shop/ShopCatalog.h"

#include <algorithm>

#include "engine/scene/Schema.h"

namespace Quillmere::Shop {

void ShopItem::Describe(Schema& schema) {
    schema.Field("id", id).Field("type", type).Field("category", category);
    schema.Field("locKeyName", locKeyName).Field("locKeyDescription", locKeyDescription);
    schema.Field("basePrice", basePrice).Field("icon", icon).Field("specialAbility", specialAbility);
}

const ShopItem* ShopCatalog::GetById(std::string_view id) const {
    const auto found = std::ranges::find(items, id, &ShopItem::id);
    // An empty id is refused even if an item was authored without one, which the search would
    // match.
    return id.empty() || found == items.end() ? nullptr : &*found;
}

std::vector<const ShopItem*> ShopCatalog::GetByCategory(std::string_view category) const {
    std::vector<const ShopItem*> matches;
    for (const ShopItem& item : items) {
        if (category.empty() || item.category == category) matches.push_back(&item);
    }
    return matches;
}

void ShopCatalog::Describe(Schema& schema) {
    // Read as optionals, so that an empty slot differs from an item left at its defaults.
    std::vector<std::optional<ShopItem>> slots;
    schema.Field("items", slots);
    for (std::optional<ShopItem>& slot : slots) {
        if (slot) items.push_back(std::move(*slot));
    }
}

} // namespace Quillmere::Shop
