/*
 * Builds the widgets of the shop page in code and gathers references to them in one Refs. Build
 * creates the panel first, since the helpers attach their widgets to it, and each helper then
 * fills its own fields of the shared Refs. AttachController comes last and copies those fields
 * into the controller, so a widget created after it would never reach the shop's logic. Anchors
 * are fractions of the parent, with y growing upwards: the footer starts at 0.02 and the top bar
 * ends at 0.89.
 */
#include "game/menu/shop/ShopPanelBuilder.h"

#include "game/menu/common/ListKit.h"
#include "game/menu/shop/ShopPanelController.h"

namespace Quillmere::UI::Menu::ShopPanelBuilder {

namespace {

void CreateTopBar(Refs& refs) {
    const auto bar = Ui::Group(refs.panel, "TopBar").Anchors({0.08f, 0.84f}, {0.92f, 0.89f});
    refs.claimDailyButton = Ui::TextButton(bar, "ClaimDailyButton", {"UI", "shop_claim_daily", "Reclamar bono diario"},
                                           {.fontSize = 52, .face = Palette::kGreen})
                                .Anchors({0, 0}, {0.6f, 1});
    // The claim button ends at 0.6 of the bar and this group starts at 0.64. Inside it the icon
    // ends at 0.18 and the number starts at 0.2, so a long balance has the rest of the width on
    // one line.
    const auto currency = Ui::Group(bar, "CurrencyGroup").Anchors({0.64f, 0}, {1, 1});
    Ui::CardBehind(currency);
    Ui::CurrencyIcon(currency, "CurrencyIcon").Anchors({0, 0.1f}, {0.18f, 0.9f}).At({16, 0});
    refs.currencyValueText = Ui::Cell(currency, "CurrencyValue", 56, Align::Right)
                                 .NoWrap()
                                 .Anchors({0.2f, 0}, {1, 1})
                                 .Offsets({16, 0}, {-24, 0});
    // Stands until the controller writes the real balance when it is enabled.
    refs.currencyValueText->SetText("0");
}

void CreateTabs(Refs& refs) {
    const auto tabs = Ui::Group(refs.panel, "Tabs").Anchors({0.08f, 0.78f}, {0.92f, 0.83f});
    // The three tabs differ in name, horizontal span and caption. Their spans leave gaps of 0.01,
    // as between 0.33 and 0.34, and their labels must stay on one line to fit.
    const auto tab = [&](std::string_view name, float xMin, float xMax, std::string_view key,
                         std::string_view fallback) {
        const auto button = Ui::TextButton(tabs, name, {"UI", key, fallback}, {.fontSize = 50});
        Ui::LabelOf(button).NoWrap();
        return button.Anchors({xMin, 0}, {xMax, 1});
    };
    refs.tabCosmeticsButton = tab("TabCosmetics", 0, 0.33f, "shop_tab_cosmetics", "Cosméticos");
    refs.tabConsumablesButton = tab("TabConsumables", 0.34f, 0.66f, "shop_tab_consumables", "Consumibles");
    refs.tabUpgradesButton = tab("TabUpgrades", 0.67f, 1, "shop_tab_upgrades", "Mejoras");
}

void CreateScrollArea(Refs& refs) {
    refs.itemsContent =
        Ui::ScrollList(refs.panel, "Scroll").Anchors({0.08f, 0.1f}, {0.92f, 0.78f}).Offsets({}, {0, -12})->content;
    // Created inside the list's content, so it takes the place of rows when there are none.
    refs.bodyText = Ui::ListMessage(refs.itemsContent);
}

void CreateFooter(Refs& refs) {
    constexpr Ui::ButtonStyle kStyle{.fontSize = 54};
    const auto footer = Ui::Group(refs.panel, "Footer").Anchors({0.08f, 0.02f}, {0.92f, 0.07f});
    refs.openInventoryButton =
        Ui::TextButton(footer, "OpenInventory", {"UI", "player_tab_inventory", "INVENTARIO"}, kStyle)
            .Anchors({0, 0}, {0.48f, 1});
    refs.buyMoreBrevinsButton =
        Ui::TextButton(footer, "BuyMoreBrevins", {"UI", "shop_buy_more_brevins", "Comprar más brevins"}, kStyle)
            .Anchors({0.52f, 0}, {1, 1});
    Ui::LabelOf(refs.buyMoreBrevinsButton).NoWrap();
}

// Copies references, not widgets. The title and the close button are not handed over: they go to
// Build's caller through Refs. Note that buyMoreBrevinsButton is called buyMoreButton in the
// controller.
void AttachController(const Refs& refs) {
    ShopPanelController& shop = *refs.panel->Add<ShopPanelController>();
    shop.currencyValueText = refs.currencyValueText;
    shop.claimDailyButton = refs.claimDailyButton;
    shop.bodyText = refs.bodyText;
    shop.itemsContent = refs.itemsContent;
    shop.tabCosmeticsButton = refs.tabCosmeticsButton;
    shop.tabConsumablesButton = refs.tabConsumablesButton;
    shop.tabUpgradesButton = refs.tabUpgradesButton;
    shop.buyMoreButton = refs.buyMoreBrevinsButton;
    shop.openInventoryButton = refs.openInventoryButton;
}

} // namespace

Refs Build(ObjectArg parent, const Sprite& closeIconOverride) {
    Refs refs;
    refs.panel = &Ui::Page(parent, "ShopPanel").Object();
    refs.titleText = Ui::Heading(refs.panel, "Title", {"UI", "shop_title", "TIENDA"});
    CreateTopBar(refs);
    CreateTabs(refs);
    CreateScrollArea(refs);
    CreateFooter(refs);
    refs.closeButton = Ui::CloseIcon(refs.panel, "CloseShopIcon", "shop", closeIconOverride);
    AttachController(refs);
    return refs;
}

} // namespace Quillmere::UI::Menu::ShopPanelBuilder
