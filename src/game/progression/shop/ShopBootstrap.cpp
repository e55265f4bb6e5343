/*
 * Brings up the inventory and then the shop, and looks for a catalogue only when the shop is new.
 */
#include "game/progression/shop/ShopBootstrap.h"

#include "engine/scene/Assets.h"
#include "game/progression/shop/InventoryService.h"
#include "game/progression/shop/ShopService.h"

namespace Quillmere::Shop::ShopBootstrap {

namespace {

std::shared_ptr<const ShopCatalog> LoadCatalog() {
    if (auto catalog = Assets().LoadData<ShopCatalog>("Shop/ShopCatalog")) return catalog;
    const std::vector<std::string> others = Assets().ListData("Shop");
    // Without a catalogue under the usual name, only the first listed one is tried.
    if (!others.empty()) return Assets().LoadData<ShopCatalog>(others.front());
    Log::Info("[Shop] No se encontró ShopCatalog en Resources/Shop. Usa Tools > Shop para crearlo.");
    return nullptr;
}

} // namespace

void Ensure() {
    InventoryService::Ensure();
    if (ShopService::Instance()) return;
    const Ref<ShopService> shop = ShopService::Ensure();
    // The shop exists by now; if its catalogue stays null, `FindItem` answers null and purchases
    // by id end as not found.
    Guarded([&] { shop->catalog = LoadCatalog(); });
}

} // namespace Quillmere::Shop::ShopBootstrap
