/*
 * Runs the main menu once its panels are in place. At the start it boots the services, brings the
 * panels into a known closed state, and then decides whether to ask for a language or a name.
 * Button handlers toggle a panel or bring it to the front, and report it to analytics. Opening
 * options, instructions or the shop first closes the stats panel, so that it does not stay open
 * beneath. Popups and missing panels are built on the canvas that `MenuCanvas` finds, and handlers
 * give up or take a simpler path when something is absent.
 */
#include "game/menu/main/MainMenuController.h"

#include "engine/Engine.h"
#include "engine/device/Device.h"
#include "engine/ui/TextField.h"
#include "game/foundation/analytics/Analytics.h"
#include "game/foundation/localization/BootLocale.h"
#include "game/foundation/localization/LocalizationUIHelper.h"
#include "game/foundation/modes/GameModeManager.h"
#include "game/foundation/screen/UISetup.h"
#include "game/foundation/services/SettingsManager.h"
#include "game/foundation/ui/Kit.h"
#include "game/foundation/ui/ModalPopupBuilder.h"
#include "game/foundation/ui/OptionsPanelBuilder.h"
#include "game/foundation/ui/UIIconLibrary.h"
#include "game/menu/main/LanguageSelectorModalBuilder.h"
#include "game/menu/profile/PlayerModalBuilder.h"
#include "game/menu/profile/StatsModalBuilder.h"
#include "game/menu/ranking/RankingUIManager.h"
#include "game/progression/ProgressionServices.h"

namespace Quillmere {

using namespace UI::Menu;

namespace {

/// The development overlay may turn up a little after the menu does.
constexpr int kDebugCullPasses = 6;
// Six passes at this interval check at about 0, 0.5, 1, 1.5, 2 and 2.5 seconds.
constexpr float kDebugCullIntervalSeconds = 0.5f;

bool SpeaksDeviceLanguage() {
    const std::string language = ToLower(Device().LanguageName());
    return language.starts_with("spanish") || language.starts_with("es") || language.starts_with("en");
}

// Two separate reasons to ask: the first-run flag is still set, or no language is stored and the
// device speaks neither of the two. A device in French with nothing stored is asked; with a stored
// language and the flag cleared it is not.
bool NeedsLanguageChoice() {
    return BootLocale::ShouldShowFirstRunSelector() ||
           (SettingsManager::GetLanguage().empty() && !SpeaksDeviceLanguage());
}

} // namespace

void MainMenuController::OnStart() {
    TryEnsureEconomy();
    Game::GameModeManager::EnsureBoot();
    // Not awaited, so the menu is set up without waiting for the leaderboard.
    EnsureLeaderboardBootAsync();
    NormalizeOptionsPanel();
    // The name panel is left out because `SetUpNameEntry` decides whether it shows. Closing comes
    // before the language offer, which opens a page of its own.
    for (const auto& panel : {optionsPanel, instructionsPanel, rankingPanel, statsPanel, shopPanel}) Ui::Close(panel);
    OfferLanguageOnFirstRun();
    EnsureStatsPanel();
    Run(CullDebugCanvasRoutine());
    SetUpNameEntry();
}

void MainMenuController::TryEnsureEconomy() {
    EnsureProgressionServices();
}

// Refreshing the panel yields its current controls, and the fields here are overwritten with them.
// Code that uses those fields should not keep older copies across an opening. Without a panel they
// stay as they are.
void MainMenuController::NormalizeOptionsPanel() {
    if (!optionsPanel) return;
    const auto options = OptionsPanelBuilder::Refresh(optionsPanel);
    audioButton = options.audioButton;
    vibrationButton = options.vibrationButton;
    audioDisabledOverlay = options.audioDisabledOverlay;
    vibrationDisabledOverlay = options.vibrationDisabledOverlay;
    languageIconsContainer = options.languageIconsContainer;
    restoreDefaultsButton = options.restoreDefaultsButton;
    closeOptionsButton = options.closeIconButton;
}

void MainMenuController::OfferLanguageOnFirstRun() const {
    if (!NeedsLanguageChoice()) return;
    const auto selector = LanguageSelectorModalBuilder::Build(MenuCanvas(), UIIconLibrary::GetOrFind());
    // Empty when there was no canvas to build on. Returning here also keeps the event from
    // reporting a page that nobody saw.
    if (!selector.panel) return;
    Ui::OpenInFront(selector.panel);
    Analytics::Track(Analytics::AnalyticsEvents::Settings::LanguageSelectorShown, {{"reason", "first_run"}});
}

// Takes the first that exists: the panel already set, an object of that name in the scene, or a
// newly built modal. A panel set beforehand was closed by `OnStart`, so only the other two need
// closing here.
void MainMenuController::EnsureStatsPanel() {
    if (statsPanel) return;
    statsPanel = FindObject("StatsModal");
    if (!statsPanel && MenuCanvas()) statsPanel = UI::StatsModalBuilder::Build(MenuCanvas());
    Ui::Close(statsPanel);
}

void MainMenuController::HideDebugCanvas() {
    const Ref<SceneObject> overlay = FindObject("Debug canvas");
    // The second spelling is looked up only when the first finds nothing.
    Ui::Close(overlay ? overlay : FindObject("Debug Canvas"));
}

Routine MainMenuController::CullDebugCanvasRoutine() {
    for (int pass = 0; pass < kDebugCullPasses; ++pass) {
        HideDebugCanvas();
        co_await Seconds(kDebugCullIntervalSeconds);
    }
}

// Prefers the canvas this component lies under, and takes one found in the scene otherwise. The
// result can be null, so callers check it before building.
Ref<SceneObject> MainMenuController::MenuCanvas() const {
    const Ref<Canvas> own = Object().GetInParents<Canvas>();
    return ObjectArg(own ? own : UISetup::FindCanvas()).Get();
}

void MainMenuController::CloseStatsPanel(std::string_view reason) const {
    // Closing a panel that is not showing must not send a close event.
    if (!statsPanel || !statsPanel->IsActive()) return;
    statsPanel->Hide();
    Analytics::TrackNavigation("close_modal", "stats", {{"reason", reason}});
}

bool MainMenuController::TogglePanel(Ref<SceneObject> panel, std::string_view topic) const {
    if (!panel) return false;
    // Read before anything changes, since it decides the direction of the switch, the event's name
    // and the result. Opening "options" closes the stats panel with the reason "open_options" and
    // then tracks "options_open".
    const bool opens = !panel->IsActive();
    if (opens) CloseStatsPanel(fmt::format("open_{}", topic));
    panel->SetActive(opens);
    Analytics::TrackNavigation(fmt::format("{}_{}", topic, opens ? "open" : "close"), "main_menu");
    return opens;
}

void MainMenuController::OnOptions() {
    // Closing returns false and skips the refresh, as does a missing panel.
    if (TogglePanel(optionsPanel, "options")) NormalizeOptionsPanel();
}

void MainMenuController::OnInstructions() {
    TogglePanel(instructionsPanel, "instructions");
}

void MainMenuController::OnCheckUpdates() {
    if (updatesUrl.empty()) return;
    Analytics::TrackNavigation("check_updates", "main_menu");
    Device().OpenWebPage(updatesUrl);
}

void MainMenuController::OnShowProfile() {
    // From here on `statsPanel` means the player modal, also for `CloseStatsPanel`. Without a
    // canvas the panel held so far is shown instead.
    if (const auto canvas = MenuCanvas()) statsPanel = UI::PlayerModalBuilder::FindOrBuild(canvas);
    if (!statsPanel) return;
    Ui::OpenInFront(statsPanel);
    Analytics::TrackNavigation("open_modal", "player");
}

void MainMenuController::OnShowShop() {
    if (!shopPanel) return;
    CloseStatsPanel("open_shop");
    Ui::OpenInFront(shopPanel);
    Analytics::TrackNavigation("open_modal", "shop");
}

void MainMenuController::OnExit() {
    const auto canvas = MenuCanvas();
    // With nowhere to put the question, the game quits without asking.
    if (!canvas) return Device().RequestQuit();

    const auto popup = UI::ModalPopupBuilder::BuildConfirm(canvas, "confirm_exit_message", "¿Seguro que quieres salir?",
                                                           "menu_exit", "SALIR");
    // The popup is built anew at each request, so cancelling destroys it; hiding would let copies
    // pile up. `closeButton` is the one that confirms and quits.
    popup.cancelButton->SetOnClick([panel = popup.panel] { panel->Destroy(); });
    popup.closeButton->SetOnClick([] {
        Analytics::TrackNavigation("exit_confirmed", "main_menu");
        Device().RequestQuit();
    });
    Ui::OpenInFront(popup.panel);
}

void MainMenuController::ShowComingSoon() {
    ShowAlertKey("coming_soon", "Próximamente");
}

void MainMenuController::EnsureAlertModal() {
    if (alertPanel) return;
    // Becoming a sibling of the ranking panel lets the alert be brought in front of it. The canvas
    // and then this object itself serve as parents when there is no ranking.
    Ref<SceneObject> parent = rankingPanel ? rankingPanel->Parent() : MenuCanvas();
    if (!parent) parent = &Object();

    const auto panel = Ui::Popup(parent, "AlertModal").Anchors({0.15f, 0.35f}, {0.85f, 0.65f});
    Ui::Card(panel, "Card").Anchors({0.05f, 0.38f}, {0.95f, 0.93f}).Untouchable();
    alertPanel = &panel.Object();
    alertText = Ui::Label(panel, "Text").Size(68).ShrinkToFit().Anchors({0.08f, 0.45f}, {0.92f, 0.85f});
    Ui::TextButton(panel, "OkButton", {"UI", "common_accept", "ACEPTAR"}, {.fontSize = 72})
        .Anchors({0.2f, 0.08f}, {0.8f, 0.33f})
        .OnClick([panel] { panel->Hide(); });
}

void MainMenuController::ShowAlertKey(std::string_view key, std::string_view fallback) {
    EnsureAlertModal();
    LocalizationUIHelper::LocalizeText(alertText, {"UI", key, fallback});
    Ui::OpenInFront(alertPanel);
}

// The controls taken from the options panel are not listed, since they are fetched again at run
// time.
void MainMenuController::Describe(Schema& schema) {
    schema.Field("gameSceneName", gameSceneName).Field("updatesUrl", updatesUrl);
    schema.Field("optionsPanel", optionsPanel).Field("instructionsPanel", instructionsPanel);
    schema.Field("statsPanel", statsPanel).Field("shopPanel", shopPanel);
    schema.Field("alertPanel", alertPanel).Field("alertText", alertText);
    schema.Field("namePanel", namePanel).Field("nameInput", nameInput).Field("nameSaveButton", nameSaveButton);
    schema.Field("rankingPanel", rankingPanel).Field("rankingUI", rankingUI);
    schema.Field("rankingCloseButton", rankingCloseButton).Field("rankingBackground", rankingBackground);
}

} // namespace Quillmere
