/*
 * Runs the shop page while it is enabled: it follows the balance and the purchases, and keeps the
 * list of the chosen tab up to date. OnEnable fetches the services, subscribes, wires the buttons
 * and then selects the remembered tab, which rebuilds the list from the catalog. Later changes of
 * balance or inventory go through UpdateAllRows, which refreshes the existing rows in place.
 * OnDisable undoes the subscriptions.
 */
#include "game/menu/shop/ShopPanelController.h"

#include "engine/Engine.h"
#include "game/menu/common/ListKit.h"
#include "game/progression/shop/InventoryService.h"
#include "game/progression/shop/ShopService.h"

namespace Quillmere::UI::Menu {

using namespace Shop;
using namespace Services::Economy;

namespace {

constexpr std::string_view kCosmetic = "cosmetic";
constexpr std::string_view kConsumable = "consumable";
constexpr std::string_view kUpgrade = "upgrade";

// Brings the spellings of a catalog category down to the three tab names: " Cosmetics " becomes
// "cosmetic" and "PowerUps" becomes "consumable". Anything else comes back trimmed and in lower
// case, and an item with such a category appears under no tab.
std::string NormalizeCategory(std::string_view text) {
    const std::string category = ToLower(Trim(text));
    if (category == "cosmetics") return std::string(kCosmetic);
    if (category == "upgrades") return std::string(kUpgrade);
    return category == "consumables" || category == "powerups" ? std::string(kConsumable) : category;
}

// Consumables never count as owned, so they can be bought again. Without an inventory service
// nothing does.
bool IsOwned(const ShopItem& item) {
    const auto inventory = InventoryService::Instance();
    return item.type != ShopItemType::Consumable && inventory && inventory->IsOwned(item.id);
}

// A consumable held three times reads "Name x3". With none held, or for other types, the plain
// name is returned.
std::string NameWithQuantity(const ShopItem& item) {
    const auto inventory = InventoryService::Instance();
    const int quantity = item.type == ShopItemType::Consumable && inventory ? inventory->GetQuantity(item.id) : 0;
    return quantity > 0 ? fmt::format("{} x{}", Ui::ItemName(item), quantity) : Ui::ItemName(item);
}

} // namespace

void ShopPanelController::Describe(Schema& schema) {
    schema.Field("currencyValueText", currencyValueText).Field("claimDailyButton", claimDailyButton);
    schema.Field("bodyText", bodyText).Field("itemsContent", itemsContent);
    schema.Field("tabCosmeticsButton", tabCosmeticsButton).Field("tabConsumablesButton", tabConsumablesButton);
    schema.Field("tabUpgradesButton", tabUpgradesButton);
    schema.Field("buyMoreButton", buyMoreButton).Field("openInventoryButton", openInventoryButton);
}

void ShopPanelController::OnEnable() {
    _currency = EconomyServiceLocator::TryGetCurrency();
    _daily = EconomyServiceLocator::TryGetDailyBonus();
    _shopService = ShopService::Instance();

    // Takes any arguments, because the same handler serves two events and needs the data of
    // neither.
    const auto refresh = [this](const auto&...) {
        RefreshBalance();
        UpdateAllRows();
    };
    if (_currency) _currency->SubscribeBalanceChanged(*this, refresh);
    // The balance changes before the inventory holds the item, so a purchase needs a second look.
    if (_shopService) _shopService->OnPurchaseSuccess.Connect(*this, refresh);

    RefreshBalance();
    // Whether a bonus is due is decided when the button is pressed.
    if (claimDailyButton) claimDailyButton->interactable = true;
    WireButtons();
    // Reopens the tab that was chosen last, which is the consumables the first time. It must come
    // after the services are fetched, as the list is built from _shopService.
    SetActiveTab(_activeCategory);
}

// Uses the references stored by OnEnable, so the subscriptions are removed from the very objects
// they were made on.
void ShopPanelController::OnDisable() {
    if (_currency) _currency->UnsubscribeBalanceChanged(*this);
    if (_shopService) _shopService->OnPurchaseSuccess.Disconnect(*this);
}

void ShopPanelController::WireButtons() {
    Ui::Wire(claimDailyButton, *this, [this] { DoClaimDaily(); });
    Ui::Wire(tabCosmeticsButton, *this, [this] { SetActiveTab(kCosmetic); });
    Ui::Wire(tabConsumablesButton, *this, [this] { SetActiveTab(kConsumable); });
    Ui::Wire(tabUpgradesButton, *this, [this] { SetActiveTab(kUpgrade); });
    Ui::Wire(buyMoreButton, *this, [this] { ShowModalPopup("shop_buy_more_soon", "Próximamente"); });
    Ui::Wire(openInventoryButton, *this, TryOpenPlayerModalInventory);
}

int ShopPanelController::Balance() const {
    // Without a currency service the balance counts as 0, so whatever has a price above 0 cannot
    // be bought.
    return _currency ? _currency->GetBalance() : 0;
}

void ShopPanelController::RefreshBalance() const {
    if (currencyValueText) currencyValueText->SetText(std::to_string(Balance()));
}

void ShopPanelController::SetActiveTab(std::string_view category) {
    // The string is copied before it is assigned, so the argument may be a view of _activeCategory
    // itself, as it is when OnEnable calls.
    _activeCategory = std::string(category);
    Ui::HighlightTab(tabCosmeticsButton, _activeCategory == kCosmetic);
    Ui::HighlightTab(tabConsumablesButton, _activeCategory == kConsumable);
    Ui::HighlightTab(tabUpgradesButton, _activeCategory == kUpgrade);
    BuildItemsList();
}

void ShopPanelController::BuildItemsList() {
    if (!_shopService || !itemsContent) return;
    // The stored references go before the widgets they point to. bodyText is passed to ClearRows
    // as it lives among the rows and is still needed for the messages below.
    _rows.clear();
    Ui::ClearRows(itemsContent, bodyText);
    if (!_shopService->catalog) return ShowEmptyMessage("shop_catalog_missing", "Catálogo no encontrado");

    for (const ShopItem& item : _shopService->catalog->items) {
        if (NormalizeCategory(item.category) == _activeCategory) AddItemRow(item);
    }
    if (_rows.empty()) return ShowEmptyMessage("shop_empty", "No hay artículos");
    // Removes a message left by an earlier tab, now that there are rows.
    ShowBodyStatus({});
    UpdateAllRows();
}

void ShopPanelController::AddItemRow(const ShopItem& item) {
    const auto row = Ui::ListRow(itemsContent, "ItemRow", 120);
    const auto name = Ui::Cell(row, "Name", 48, Align::Left).Anchors({0.02f, 0.1f}, {0.5f, 0.9f}).At({8, 0});
    Ui::ItemIcon(row, item, name);
    const auto price =
        Ui::Cell(row, "Price", 48, Align::Right).NoWrap().Anchors({0.52f, 0.1f}, {0.72f, 0.9f}).At({-20, 0});
    price->SetText(std::to_string(_shopService->GetFinalPrice(&item)));
    Ui::CurrencyIcon(row, "PriceCurrencyIcon").Anchors({0.73f, 0.25f}, {0.76f, 0.75f}).Offsets({-20, 0}, {2, 0});
    const auto buy = Ui::RowButton(row, "BuyButton", {"UI", "shop_buy", "Buy"})
                         .Anchors({0.77f, 0.1f}, {1, 0.9f})
                         .Offsets({}, {-10, 0});
    // The handler keeps its own copy of the item, since it runs long after the loop over the
    // catalog has ended.
    Ui::Wire(buy, *this, [this, item] { ConfirmPurchase(item); });
    _rows.push_back({.buyBtn = buy, .nameTxt = name, .item = item});
}

void ShopPanelController::UpdateAllRows() const {
    for (const ItemRowRefs& row : _rows) {
        const bool owned = IsOwned(row.item);
        // Bound as a function, so the quantity is read from the inventory whenever the text is
        // evaluated. The item is copied into it for the same reason as in AddItemRow.
        row.nameTxt->Bind([item = row.item] { return NameWithQuantity(item); });
        if (owned) Ui::LabelOf(row.buyBtn)->Bind({"UI", "shop_owned", "Comprado"});
        // The service is tested before it is used for the price. A balance equal to the price is
        // enough: 100 buys an item for 100, 99 does not.
        Ui::SetAvailable(row.buyBtn, !owned && _shopService && Balance() >= _shopService->GetFinalPrice(&row.item));
    }
}

void ShopPanelController::ShowBodyStatus(std::string_view text) const {
    if (bodyText) bodyText->SetText(text);
}

void ShopPanelController::ShowEmptyMessage(std::string_view key, std::string_view fallback) const {
    if (bodyText) bodyText->Bind({"UI", key, fallback});
}

} // namespace Quillmere::UI::Menu
