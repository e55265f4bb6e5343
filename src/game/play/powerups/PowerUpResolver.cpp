/*
 * Trades one unit of an item for its ability. TryUse unpacks the item for TryUseByMeta, which
 * takes the unit and hands the text to PowerUpService through ExecuteAbility.
 */
#include "game/play/powerups/PowerUpResolver.h"

#include "game/play/powerups/PowerUpService.h"
#include "game/progression/shop/InventoryService.h"
#include "game/progression/shop/ShopCatalog.h"

namespace Quillmere::PowerUps::PowerUpResolver {

bool TryUse(const Shop::ShopItem* item, std::optional<int> lane) {
    return item && TryUseByMeta(item->id, item->specialAbility, lane);
}

bool TryUseByMeta(std::string_view itemId, std::string_view ability, std::optional<int> lane) {
    const auto inventory = Shop::InventoryService::Instance();
    if (!inventory || !inventory->TryConsume(itemId, 1)) return false;

    const bool ran = ExecuteAbility(ability, lane);
    // The unit was taken before the effect ran, so a failed run has to give it back; saving after
    // that writes the final count.
    if (!ran) inventory->AddConsumable(itemId, 1);
    inventory->Save();
    return ran;
}

bool ExecuteAbility(std::string_view ability, std::optional<int> lane) {
    return PowerUpService::Ensure()->ExecuteAbilityFromMeta(ability, lane);
}

} // namespace Quillmere::PowerUps::PowerUpResolver
