#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "game/progression/economy/EconomyServiceLocator.h"
#include "game/progression/shop/ShopCatalog.h"

namespace Quillmere {
class Button;
class Text;
class UiRect;
} // namespace Quillmere

namespace Quillmere::Shop {
class ShopService;
} // namespace Quillmere::Shop

namespace Quillmere::UI::Menu {

/// The shop's behaviour: it lists the items of the chosen tab, sells them after a confirmation and pays the daily
/// bonus. Its popups stand beside the panel, so they stay when it is closed. Any field may be empty.
class ShopPanelController : public Component {
public:
    Ref<Text> currencyValueText;
    Ref<Button> claimDailyButton;
    /// The first child of `itemsContent`, for what the list has to say in place of rows.
    Ref<Text> bodyText;
    Ref<UiRect> itemsContent;
    Ref<Button> tabCosmeticsButton;
    Ref<Button> tabConsumablesButton;
    Ref<Button> tabUpgradesButton;
    Ref<Button> buyMoreButton;
    Ref<Button> openInventoryButton;

    void Describe(Schema& schema) override;

private:
    struct ItemRowRefs {
        Ref<Button> buyBtn;
        Ref<Text> nameTxt;
        Shop::ShopItem item;
    };
    /// What stands for each "{name}" of a text.
    using Placeholders = std::vector<std::pair<std::string, std::string>>;

    void OnEnable() override;
    void OnDisable() override;
    void WireButtons();
    int Balance() const;
    void RefreshBalance() const;

    // The list.
    void SetActiveTab(std::string_view category);
    void BuildItemsList();
    void AddItemRow(const Shop::ShopItem& item);
    void UpdateAllRows() const;
    void ShowBodyStatus(std::string_view text) const;
    void ShowEmptyMessage(std::string_view key, std::string_view fallback) const;

    // What the buttons do.
    void ConfirmPurchase(const Shop::ShopItem& item);
    void Purchase(const Shop::ShopItem& item);
    void DoClaimDaily();
    static int ComputePrevDayGames();
    static void TryOpenPlayerModalInventory();
    /// Replaces the last message, if that is still shown.
    void ShowModalPopup(std::string_view key, std::string_view fallback, const Placeholders& values = {});
    /// The same for a text that has no fallback but its name.
    void ShowMessage(std::string_view key, const Placeholders& values = {});
    static void FillMessage(Text& message, const Placeholders& values);

    Ref<SceneObject> _activePopup;
    Ref<Services::Economy::ICurrencyService> _currency;
    Ref<Services::Economy::IDailyBonusService> _daily;
    Ref<Shop::ShopService> _shopService;
    std::vector<ItemRowRefs> _rows;
    std::string _activeCategory = "consumable";
};

} // namespace Quillmere::UI::Menu
