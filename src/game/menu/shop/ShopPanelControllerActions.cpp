/*
 * Carries out what the shop's buttons ask for: buying an item, claiming the daily bonus and
 * opening the inventory. A purchase passes from ConfirmPurchase, which asks, to Purchase, which
 * calls the service, reports to analytics and shows the outcome. Messages go through
 * ShowModalPopup, which keeps one message at a time in _activePopup; the confirmation question is
 * a separate popup and is not tracked there.
 */
#include <algorithm>

#include "engine/Engine.h"
#include "engine/device/WallClock.h"
#include "game/foundation/analytics/Analytics.h"
#include "game/foundation/screen/UISetup.h"
#include "game/foundation/ui/ModalPopupBuilder.h"
#include "game/menu/common/ListKit.h"
#include "game/menu/profile/PlayerModalBuilder.h"
#include "game/menu/profile/PlayerPanelController.h"
#include "game/menu/shop/ShopPanelController.h"
#include "game/progression/shop/ShopService.h"
#include "game/progression/stats/StatsBootstrap.h"

namespace Quillmere::UI::Menu {

using namespace Shop;

namespace {

/// Players have no rank yet.
constexpr std::string_view kRankSlug = "bronze";
// Used twice by DoClaimDaily: as the base from which the key for the amount is chosen, and as the
// fallback.
constexpr std::string_view kDailyClaimedKey = "shop_daily_claim_ok_fallback";
constexpr float kExtraCloseButtonWidth = 300;

// Turns a result into the key of its message. Results without a case of their own share the
// unknown error.
std::string_view MessageKeyOf(ShopPurchaseResult result) {
    switch (result) {
        case ShopPurchaseResult::Success: return "shop_purchase_ok";
        case ShopPurchaseResult::InsufficientFunds: return "shop_error_insufficient";
        case ShopPurchaseResult::AlreadyOwned: return "shop_error_owned";
        case ShopPurchaseResult::NotFound: return "shop_error_notfound";
        default: return "shop_error_unknown";
    }
}

// Holds its own reference to the popup, since the click comes after the function that built it has
// returned.
void DismissOnClick(Button& button, Ref<SceneObject> popup) {
    button.SetOnClick([popup] { popup->Destroy(); });
}

} // namespace

void ShopPanelController::ConfirmPurchase(const ShopItem& item) {
    const int price = _shopService ? _shopService->GetFinalPrice(&item) : 0;
    // Checked before asking, so the player is not asked to confirm what they cannot pay. With a
    // balance of 50, a price of 50 still gets the question and 51 gets the message.
    if (Balance() < price) return ShowMessage(MessageKeyOf(ShopPurchaseResult::InsufficientFunds));
    const Ref<Canvas> canvas = UISetup::FindCanvas();
    if (!canvas) return;

    // The bare name: with the row's "x2" the question would seem to offer two for the price.
    const auto popup = ModalPopupBuilder::BuildConfirm(canvas, "shop_confirm_purchase", "¿Comprar {name} por {price}?");
    FillMessage(*popup.messageText, {{"name", Ui::ItemName(item)}, {"price", std::to_string(price)}});
    DismissOnClick(*popup.cancelButton, popup.panel);
    // In this popup closeButton is the one that accepts. The question is removed before Purchase
    // shows its result, so the two do not stand on top of each other.
    Ui::Wire(popup.closeButton, *this, [this, item, panel = popup.panel] {
        panel->Destroy();
        Purchase(item);
    });
    Ui::OpenInFront(popup.panel);
}

void ShopPanelController::Purchase(const ShopItem& item) {
    // Declared outside the guarded call, because the analytics and the message below need it
    // afterwards.
    PurchaseOutcome outcome;
    if (Guarded([&] { outcome = _shopService->TryPurchase(&item); })) {
        Analytics::Track("shop_purchase", {{"result", outcome ? "success" : "fail"},
                                           {"code", static_cast<int>(outcome.result)},
                                           {"paid", outcome.price}});
    } else {
        Log::Error("[ShopPanelController] Error in purchase: {}", item.id);
        Analytics::Track("shop_purchase", {{"result", "fail"}, {"error", "exception"}});
    }
    ShowMessage(MessageKeyOf(outcome.result), {{"paid", std::to_string(outcome.price)}});
}

// Tells four outcomes apart: no service or an exception is an error, an empty result means already
// claimed, 0 or less means there was no room for the bonus, and a positive amount is the sum
// credited. Just the last one is reported to analytics.
void ShopPanelController::DoClaimDaily() {
    std::optional<int> credited;
    if (!_daily || !Guarded([&] { credited = _daily->TryClaim(ComputePrevDayGames(), kRankSlug); })) {
        return ShowMessage("shop_daily_error");
    }
    if (!credited) return ShowMessage("shop_daily_already_claimed");
    if (*credited <= 0) return ShowMessage("shop_daily_no_room");

    const int amount = *credited;
    // Read after the claim has gone through, and used for both the message and the analytics so
    // that they agree.
    const int streak = _daily->GetCurrentStreak();
    ShowModalPopup(Locale().KeyForCount("UI", kDailyClaimedKey, amount), kDailyClaimedKey,
                   {{"amount", std::to_string(amount)}, {"streak", std::to_string(streak)}});
    Analytics::Track("shop_daily_claim", {{"result", "success"}, {"amount", amount}, {"streak", streak}});
}

int ShopPanelController::ComputePrevDayGames() {
    Stats::IStatsService* stats = Stats::StatsBootstrap::Instance();
    if (!stats) return 0;
    const Date yesterday = WallClock().Today().AddDays(-1);
    // Compares dates in local time, so the day is the calendar day of the player's clock and not
    // the last 24 hours: a match that ended at 23:59 yesterday counts, one at 00:00 today does
    // not.
    const auto endedYesterday = [&](std::int64_t end) { return WallClock().ToLocal(end).date == yesterday; };
    return Saturate<int>(std::ranges::count_if(stats->GetSnapshot().lastMatchTimestamps, endedYesterday));
}

void ShopPanelController::TryOpenPlayerModalInventory() {
    const Ref<Canvas> canvas = UISetup::FindCanvas();
    if (!canvas) return;
    const Ref<SceneObject> modal = PlayerModalBuilder::FindOrBuild(canvas);
    Ui::OpenInFront(modal);
    // The modal may have been there already or be newly built. Without its controller it is still
    // shown, just not switched to the inventory.
    if (const auto controller = modal->Get<PlayerPanelController>()) controller->OpenInventoryTab();
    Analytics::TrackNavigation("open_modal", "player_inventory_from_shop");
}

void ShopPanelController::ShowMessage(std::string_view key, const Placeholders& values) {
    // The fallback is derived from the key: "shop_daily_error" falls back to
    // "shop_daily_error_fallback".
    ShowModalPopup(key, fmt::format("{}_fallback", key), values);
}

void ShopPanelController::ShowModalPopup(std::string_view key, std::string_view fallback, const Placeholders& values) {
    // The old message goes first, so repeated clicks do not pile up popups.
    if (_activePopup) _activePopup->Destroy();
    const Ref<Canvas> canvas = UISetup::FindCanvas();
    if (!canvas) return;

    const auto popup = ModalPopupBuilder::Build(canvas, key, fallback);
    FillMessage(*popup.messageText, values);
    DismissOnClick(*Ui::Edit(popup.closeButton).SizeDelta({kExtraCloseButtonWidth, 0}), popup.panel);
    _activePopup = popup.panel;
    Ui::OpenInFront(_activePopup);
}

/// A filled text no longer follows the language, which would bring its placeholders back.
void ShopPanelController::FillMessage(Text& message, const Placeholders& values) {
    // Works on the text as already localized: with name "Hat" and price "120", "¿Comprar {name}
    // por {price}?" becomes "¿Comprar Hat por 120?". Without values the text is not touched and
    // keeps its binding to the language.
    for (const auto& [name, value] : values) message.SetText(ReplaceAll(message.GetText(), "{" + name + "}", value));
}

} // namespace Quillmere::UI::Menu
