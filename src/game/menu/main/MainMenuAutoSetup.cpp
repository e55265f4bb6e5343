/*
 * Assembles the main menu in code when the component is created. The font is settled first, then
 * the scene is searched for a canvas: one that is found gets at most a background, otherwise a
 * canvas is made with a controller on it. Each builder then adds its panel and returns references,
 * which are stored in the controller's fields, while buttons are connected to the controller's
 * methods. After this the controller runs the menu, and this component takes no further part.
 */
#include "game/menu/main/MainMenuAutoSetup.h"

#include <array>

#include "engine/Engine.h"
#include "engine/device/Device.h"
#include "engine/text/Font.h"
#include "game/foundation/localization/UiText.h"
#include "game/foundation/screen/UISetup.h"
#include "game/foundation/ui/FontManager.h"
#include "game/foundation/ui/InstructionsPanelBuilder.h"
#include "game/foundation/ui/Kit.h"
#include "game/foundation/ui/OptionsPanelBuilder.h"
#include "game/foundation/ui/UIIconLibrary.h"
#include "game/foundation/ui/feedback/GameFeedbackUI.h"
#include "game/menu/main/MainMenuController.h"
#include "game/menu/name/NamePanelBuilder.h"
#include "game/menu/profile/PlayerModalBuilder.h"
#include "game/menu/ranking/RankingModalBuilder.h"
#include "game/menu/ranking/RankingUIManager.h"
#include "game/menu/shop/ShopPanelBuilder.h"

namespace Quillmere {

using namespace UI::Menu;

namespace {

using MenuAction = void (MainMenuController::*)();

// One button as data: its object name, the key and fallback of its caption, and the controller
// method it calls. The face has a default, so only the green and slate buttons name a color.
struct MenuEntry {
    std::string_view name;
    std::string_view key;
    std::string_view fallback;
    MenuAction action;
    Color face = Palette::kBlue;
};

/// From top to bottom.
constexpr std::array kColumnEntries{
    MenuEntry{"PlayButton", "menu_play", "JUGAR", &MainMenuController::OnPlay, Palette::kGreen},
    MenuEntry{"ShopButton", "menu_shop", "TIENDA", &MainMenuController::OnShowShop},
    MenuEntry{"ProfileButton", "player_title", "JUGADOR", &MainMenuController::OnShowProfile},
    MenuEntry{"OptionsButton", "menu_options", "OPCIONES", &MainMenuController::OnOptions},
    MenuEntry{"ExitButton", "menu_exit", "SALIR", &MainMenuController::OnExit, Palette::kSlate},
};
constexpr MenuEntry kHighScoresEntry{"HighScoresButton", "menu_high_scores", "PUNTUACIONES MÁXIMAS",
                                     &MainMenuController::OnShowRanking};

// The handler holds the menu by reference. Connecting it with the menu as owner keeps it from
// running after the menu is gone. Handlers already on the button stay, so a second call for the
// same button would run the action twice.
void Wire(Ref<Button> button, MainMenuController& menu, MenuAction action) {
    if (button) button->onClick.Connect(menu, [&menu, action] { (menu.*action)(); });
}

/// The standard button in bold capitals.
Ui::Element<Button> CreateRetroButton(ObjectArg parent, const MenuEntry& entry, MainMenuController& menu) {
    const auto button =
        Ui::TextButton(parent, entry.name, entry.fallback, {.fontSize = 72, .face = entry.face, .bold = true});
    // The entry is captured by value because the label may ask for its text long after this call.
    // Capitals are applied after the lookup, so translations get them too.
    Ui::LabelOf(button)->Bind([entry] { return ToUpper(UiText(entry.key, entry.fallback)); });
    Wire(button, menu, entry.action);
    return button;
}

void CreateButtonColumn(MainMenuController& menu) {
    // Both vertical anchors are 0.5, so the column is centered and its height comes from its
    // content: five buttons of 150 and four gaps of 16 make 814 before padding.
    const auto column = Ui::Group(menu, "Buttons").Anchors({0.12f, 0.5f}, {0.88f, 0.5f}).FitHeight();
    column.Column({.spacing = 16, .padding = {16, 16, 24, 24}, .expandWidth = true});
    for (const MenuEntry& entry : kColumnEntries)
        CreateRetroButton(column, entry, menu).Sizes({.preferredHeight = 150});
}

// The label shares part of the bottom strip with the high scores button, so it must not take
// touches.
void CreateVersionLabel(ObjectArg canvas) {
    const auto label = Ui::Label(canvas, "VersionLabel", fmt::format("v{}", DeviceServices::AppVersion()));
    label.Size(44).Aligned(Align::BottomRight).Anchors({0.65f, 0}, {0.97f, 0.12f}).Offsets({-24, 8}, {-8, 16});
    label.Shadowed().Untouchable();
}

} // namespace

void MainMenuAutoSetup::OnCreate() {
    if (autoSetupOnPlay) BootThenBuildMenu();
}

// The font is prepared on both paths. With an authored canvas nothing else is built here, neither
// a controller nor the feedback popups.
void MainMenuAutoSetup::BootThenBuildMenu() {
    EnsureFontManagerAndFont();
    const Ref<Canvas> authored = UISetup::FindCanvas();
    if (!authored) {
        CreateFullMenuUI();
    } else if (createBackground) {
        EnsureOrUpdateBackground(authored);
    }
}

void MainMenuAutoSetup::EnsureFontManagerAndFont() {
    // The manager must exist before its font is read, and that font replaces whatever `gameFont`
    // held.
    fontManager = FontManager::Ensure();
    gameFont = fontManager->GetGameFont();
    fontManager->SetGameFont(gameFont);
}

/// In drawing order.
void MainMenuAutoSetup::CreateFullMenuUI() const {
    const auto canvas = Ui::ScreenCanvas("Canvas", 0, Canvas::Scaling::Match);
    canvas->match = 1;
    // The controller has to exist before the rest is built, since buttons are connected to it and
    // panels are stored in it below.
    MainMenuController& menu = *canvas.With<MainMenuController>();

    if (createBackground) EnsureOrUpdateBackground(canvas);
    if (createTitle) Ui::Label(canvas, "Title", "QUILLMERE").Size(120).Anchors({0.1f, 0.8f}, {0.9f, 0.9f});
    CreateButtonColumn(menu);
    CreateOptionsPanel(menu);
    CreateNamePanel(menu);
    menu.statsPanel = UI::PlayerModalBuilder::Build(canvas).panel;
    menu.rankingPanel = UI::RankingModalBuilder::Build(canvas);
    // The manager sits on the ranking panel itself, and one that is there already is kept.
    menu.rankingPanel->GetOrAdd<RankingUIManager>();
    menu.shopPanel = ShopPanelBuilder::Build(canvas, closePanelSprite).panel;
    CreateVersionLabel(canvas);
    menu.instructionsPanel =
        InstructionsPanelBuilder::Build(canvas, InstructionsPanelBuilder::kFallbackText, closePanelSprite).panel;
    CreateRetroButton(canvas, kHighScoresEntry, menu).Anchors({0.12f, 0.02f}, {0.88f, 0.1f});
    // On a canvas of their own, reward popups stay over whichever panel comes to the front.
    GameFeedbackUI::CreateUnder(Ui::ScreenCanvas("FeedbackCanvas", 1));
    // One pass at once. The controller repeats it for a while after it starts.
    MainMenuController::HideDebugCanvas();
}

void MainMenuAutoSetup::EnsureOrUpdateBackground(ObjectArg canvas) const {
    // A child named "BG" is reused, so an authored background is restyled in place and a repeated
    // call does not stack a second image. A new one goes behind its siblings.
    const Ref<SceneObject> existing = canvas->FindChild("BG");
    const auto image = existing ? Ui::Edit(existing->GetOrAdd<Image>()) : Ui::Icon(canvas, "BG", {}).Behind();
    image->sprite = backgroundSprite;
    // White leaves the sprite's own colors unchanged. Without a sprite the image is a plain area
    // of `backgroundColor`.
    image.Tint(backgroundSprite ? Colors::kWhite : backgroundColor).Mode(Image::Mode::Cover).Stretch().Untouchable();
    // A fitter on a reused image would go on setting its size against the stretch above.
    if (const auto fitter = image->Get<AspectFitter>()) fitter->Destroy();
}

// Only the two buttons that lead out of the panel are connected here. The controller fetches the
// other controls itself when it normalizes the panel.
void MainMenuAutoSetup::CreateOptionsPanel(MainMenuController& menu) const {
    const auto options = OptionsPanelBuilder::Build(menu, {.iconLibrary = iconLibrary,
                                                           .soundIconFallback = soundIconSprite,
                                                           .vibrationIconFallback = vibrationIconSprite,
                                                           .disabledOverlayFallback = disabledOverlaySprite,
                                                           .closePanelSprite = closePanelSprite,
                                                           .includeUpdatesButton = true});
    menu.optionsPanel = options.panel;
    Wire(options.instructionsButton, menu, &MainMenuController::OnInstructions);
    Wire(options.checkUpdatesButton, menu, &MainMenuController::OnCheckUpdates);
}

// The save button is handed over unconnected, because the controller connects it in
// `SetUpNameEntry`. Doing so here as well would save twice for one click.
void MainMenuAutoSetup::CreateNamePanel(MainMenuController& menu) const {
    const auto name = NamePanelBuilder::Build(menu, closePanelSprite);
    menu.namePanel = name.panel;
    menu.nameInput = name.input;
    menu.nameSaveButton = name.saveButton;
    Wire(name.closeButton, menu, &MainMenuController::OnNamePanelClosed);
}

void MainMenuAutoSetup::Describe(Schema& schema) {
    schema.Field("autoSetupOnPlay", autoSetupOnPlay).Field("createTitle", createTitle);
    schema.Field("createBackground", createBackground).Field("backgroundColor", backgroundColor);
    schema.Field("backgroundSprite", backgroundSprite).Field("closePanelSprite", closePanelSprite);
    schema.Field("gameFont", gameFont).Field("fontManager", fontManager).Field("iconLibrary", iconLibrary);
    schema.Field("soundIconSprite", soundIconSprite).Field("vibrationIconSprite", vibrationIconSprite);
    schema.Field("disabledOverlaySprite", disabledOverlaySprite);
}

} // namespace Quillmere
