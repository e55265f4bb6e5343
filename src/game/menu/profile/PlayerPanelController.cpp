/*
 * Drives the two tabs of the player's page and fills the inventory list. A click, `OnEnable` and
 * `OpenInventoryTab` all end in `ChooseTab`, which remembers the tab, shows its half of the page
 * and, for the inventory, builds the rows anew from the shop's catalog and the inventory service.
 * The list is not kept in step while it stands open: it changes when the tab is chosen again or
 * `RebuildInventory` is called.
 */
#include "game/menu/profile/PlayerPanelController.h"

#include "engine/Engine.h"
#include "game/foundation/analytics/Analytics.h"
#include "game/foundation/localization/UILocalizationUtils.h"
#include "game/menu/common/ListKit.h"
#include "game/progression/shop/InventoryService.h"
#include "game/progression/shop/ShopService.h"

namespace Quillmere::UI {

using namespace Shop;
using UILocalizationUtils::ApplyLocalizedText;

namespace {

// Consumables count as held while at least one is left; other items are judged by ownership alone,
// without a quantity.
bool Holds(const IInventoryService& inventory, const ShopItem& item) {
    return item.type == ShopItemType::Consumable ? inventory.GetQuantity(item.id) > 0 : inventory.IsOwned(item.id);
}

void AddInventoryRow(ObjectArg content, const ShopItem& item, const IInventoryService& inventory) {
    const auto row = Ui::ListRow(content, "InvRow", 110);
    const auto name = Ui::Cell(row, "Name", 44, Align::Left).Anchors({0.02f, 0.1f}, {0.7f, 0.9f}).At({8, 0});
    // The item is captured by value, so the binding does not depend on the catalog's element
    // outliving this call.
    name->Bind([item] { return Ui::ItemName(item); });
    Ui::ItemIcon(row, item, name);
    const auto quantity =
        Ui::Cell(row, "Qty", 44, Align::Right).NoWrap().Anchors({0.72f, 0.1f}, {0.98f, 0.9f}).At({-8, 0});
    if (item.type == ShopItemType::Consumable) {
        quantity->SetText(fmt::format("x{}", inventory.GetQuantity(item.id)));
    } else {
        quantity->Bind({"UI", "inventory_owned", "Comprado"});
    }
}

} // namespace

void PlayerPanelController::Describe(Schema& schema) {
    schema.Field("tabStatsButton", tabStatsButton).Field("tabInventoryButton", tabInventoryButton);
    schema.Field("tabMissionsButton", tabMissionsButton).Field("missionsPanelRoot", missionsPanelRoot);
    schema.Field("statsPanelRoot", statsPanelRoot)
        .Field("inventoryContent", inventoryContent)
        .Field("bodyText", bodyText);
}

void PlayerPanelController::OnEnable() {
    Ui::Wire(tabStatsButton, *this, [this] { ChooseTab(Tab::Stats); });
    Ui::Wire(tabInventoryButton, *this, [this] { ChooseTab(Tab::Inventory); });
    ChooseTab(_activeTab);
}

void PlayerPanelController::OpenInventoryTab() {
    // Set before `Show`, so that an `OnEnable` run by it already picks the inventory. The
    // `ChooseTab` below serves a page that was open before.
    _activeTab = Tab::Inventory;
    Show();
    ChooseTab(Tab::Inventory);
}

void PlayerPanelController::ChooseTab(Tab tab) {
    _activeTab = tab;
    ShowTab(tab);
    if (tab == Tab::Inventory) RebuildInventory();
}

void PlayerPanelController::ShowTab(Tab tab) const {
    if (statsPanelRoot) statsPanelRoot->SetActive(tab == Tab::Stats);
    // The content is only the inside of the list, so the whole scroll view around it is switched.
    if (const auto list = inventoryContent ? inventoryContent->Object().GetInParents<ScrollView>() : nullptr) {
        list->Object().SetActive(tab == Tab::Inventory);
    }
    Ui::HighlightTab(tabStatsButton, tab == Tab::Stats);
    Ui::HighlightTab(tabInventoryButton, tab == Tab::Inventory);
}

void PlayerPanelController::RebuildInventory() const {
    if (!inventoryContent) return;
    Ui::ClearRows(inventoryContent, bodyText);
    const auto inventory = InventoryService::Instance();
    const auto shop = ShopService::Instance();
    if (!inventory || !shop || !shop->catalog) {
        return ApplyLocalizedText(bodyText, {"UI", "inventory_not_available", "Inventario no disponible"});
    }

    // The message is written first and blanked by the first row added; when the player holds
    // nothing, it simply stays.
    ApplyLocalizedText(bodyText, {"UI", "inventory_empty", "No tienes objetos"});
    for (const ShopItem& item : shop->catalog->items) {
        if (!Holds(*inventory, item)) continue;
        AddInventoryRow(inventoryContent, item, *inventory);
        if (bodyText) bodyText->SetText({});
    }
    if (!shop->catalog->items.empty()) Analytics::Track("player_inventory_refresh");
}

} // namespace Quillmere::UI
