#pragma once

#include <optional>
#include <string_view>

namespace Quillmere::Shop {
struct ShopItem;
} // namespace Quillmere::Shop

/// Uses items and runs ability texts. The lane is the one to clear when the text names none.
namespace Quillmere::PowerUps::PowerUpResolver {

bool TryUse(const Shop::ShopItem* item, std::optional<int> lane = {});
/// Takes one unit from the inventory and runs the ability. Out of stock nothing runs, and an ability that does not run
/// costs nothing.
bool TryUseByMeta(std::string_view itemId, std::string_view ability, std::optional<int> lane = {});
/// Runs an ability free of charge. True for every known one, whatever it finds to do.
bool ExecuteAbility(std::string_view ability, std::optional<int> lane = {});

} // namespace Quillmere::PowerUps::PowerUpResolver
