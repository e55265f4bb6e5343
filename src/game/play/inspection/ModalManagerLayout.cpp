// How the inspection sheet is built.

#include "engine/Engine.h"
#include "game/foundation/ui/Kit.h"
#include "game/foundation/ui/TextTheme.h"
#include "game/play/inspection/ModalManager.h"
#include "game/play/vehicles/VehicleTimerManager.h"

namespace Quillmere {

namespace {

constexpr Color kDimming{0, 0, 0, 0.85f};
constexpr Color kBareCloseColor{1, 1, 1, 0.5f};
constexpr int kDefaultTimerFontSize = 64;
// Only the two spacings are named here. The other members take the initial values that TextTheme
// declares for them, or zero where it declares none.
constexpr TextTheme kUnthemed{.modalInfoCharacterSpacing = 0, .modalInfoLineSpacing = 0};

// Scales the font size of the vehicles' own timer labels by a percentage from the theme, so the
// sheet's countdown follows them. Without a VehicleTimerManager, or with a size of 0 or less, the
// base is 64. A base of 64 and a factor of 150 give 96. The product is rounded to a whole size.
float TimerFontSize(const TextTheme& theme) {
    const auto labels = Find<VehicleTimerManager>();
    const int base = labels && labels->fontSize > 0 ? labels->fontSize : kDefaultTimerFontSize;
    return static_cast<float>(RoundToInt(static_cast<double>(base) * theme.modalTimerFontSizeFactor / 100));
}

/// Styles the authored text, or a new one that fills its area.
Ref<Text> PaperText(ObjectArg area, std::string_view name, Ref<Text> authored, int size, const TextTheme& theme) {
    // Placement is set only for a new label, with 24 units kept free at its left. The size,
    // alignment, tint and spacing below are applied to an authored text too, and replace what it
    // had.
    const auto text = authored ? Ui::Edit(authored) : Ui::Label(area, name).Stretch().Offsets({24, 0}, {0, 0});
    text.Size(static_cast<float>(size)).Aligned(Align::TopLeft).Tint(Colors::kWhite);
    text->style.characterSpacing = theme.modalInfoCharacterSpacing;
    text->style.lineSpacing = theme.modalInfoLineSpacing;
    return text;
}

Ui::Element<Button> DecisionButton(ObjectArg area, std::string_view name, LocalizedText label, int size, Color face) {
    return Ui::TextButton(area, name, std::move(label), {.fontSize = static_cast<float>(size), .face = face});
}

} // namespace

// The fallback is a constant with static lifetime, so the returned reference stays valid and
// callers need no null check.
const TextTheme& ModalManager::Theme() const {
    return textTheme ? *textTheme : kUnthemed;
}

void ModalManager::BuildSheet() {
    // Without a canvas nothing is built and `modalPanel` keeps its earlier value.
    if (!gameCanvas) return Log::Error("[Modal] No hay canvas en el que construir la ficha");
    // The panel starts hidden, so building the sheet does not yet show it.
    const auto panel = Ui::Panel(gameCanvas, "ModalPanel", kDimming).Stretch().Hidden();
    modalPanel = &panel.Object();
    // The board has the same anchors as the content panel below, so both follow the screen size
    // together. The offsets then let it reach past the content on every side, furthest at the top.
    Ui::BoardPicture(panel, "Board").Anchors({0.05f, 0.2f}, {0.95f, 0.8f}).Offsets({-16, -62}, {16, 100});
    const auto content = Ui::Panel(panel, "ContentPanel", Colors::kClear).Anchors({0.05f, 0.2f}, {0.95f, 0.8f});
    Ui::Icon(content, "Clip", Sprite::Load("sheet/clip")).Pin({0.5f, 1}, {0, 150}, {380, 140}).Untouchable();
    BuildPicture(content);
    BuildCountdown(content);
    BuildPapers(content);
    BuildButtons(content);
}

// The still sprite and the live view are both stretched over one window, so either fills the same
// place. The frame reaches 8 units beyond the window.
void ModalManager::BuildPicture(ObjectArg content) {
    const auto window = Ui::Group(content, "VehiclePreviewWindow").Anchors({0.05f, 0.45f}, {0.4f, 0.95f});
    vehiclePreviewWindow = &window.Object();
    _spritePreview = Ui::Icon(window, "VehicleSpritePreview", {}).Stretch();
    // The raw image has no texture yet. ModalPreviewCamera puts its render target into the raw
    // image that it is given.
    _vehicleRealtimeRawImage = Ui::Group(window, "VehicleRealtimeView").Stretch().With<RawImage>();
    Ui::Frame(window, "Frame", Palette::kCream).Inset(-8);
}

void ModalManager::BuildCountdown(ObjectArg content) {
    const auto row = Ui::Group(content, "TimerRow").Anchors({0.05f, 0.34f}, {0.4f, 0.41f}).At({0, 24});
    // The icon takes the left 30% of the row and the text the rest. The row spans the same 5% to
    // 40% of the width as the picture window above it.
    Ui::Icon(row, "LeftIcon", leftTimerIcon).Pivot({0, 0.5f}).Anchors({0, 0}, {0.3f, 1}).With<AspectFitter>();
    _modalTimerText =
        Ui::Label(row, "TimerText").Size(TimerFontSize(Theme())).NoWrap().Pivot({0, 0.5f}).Anchors({0.3f, 0}, {1, 1});
    _modalTimerText->SetDecimal(0, 1);
}

void ModalManager::BuildPapers(ObjectArg content) {
    const auto vehicleArea = Ui::Group(content, "InfoArea").Anchors({0.42f, 0.45f}, {0.95f, 0.95f}).At({0, -14});
    Ui::CardBehind(vehicleArea).Anchors({0, -0.18f}, {1, 1}).Offsets({4, 14}, {8, 21});
    // The field goes in as the authored text and comes back as the result: an authored text is
    // restyled, an empty field receives a new label. The area and its card are made in both cases.
    vehicleInfoText = PaperText(vehicleArea, "VehicleInfo", vehicleInfoText, Theme().modalVehicleInfoSize, Theme());

    const auto driverArea = Ui::Group(content, "DriverInfoArea").Anchors({0.05f, 0.125f}, {0.95f, 0.34f});
    Ui::CardBehind(driverArea).Offsets({-8, 10}, {8, 6});
    driverInfoText = PaperText(driverArea, "DriverInfo", driverInfoText, Theme().modalDriverInfoSize, Theme());
}

void ModalManager::BuildButtons(ObjectArg content) {
    const auto area = Ui::Group(content, "ButtonArea").Anchors({0.05f, 0}, {0.95f, 0.125f});
    // A button that is already set is left as it is, with its own label and size; the theme
    // reaches only buttons made here. The two share the row, 48% each, with a gap of 4% between
    // them.
    if (!reportButton) {
        const LocalizedText label{"UI", "modal_button_report", "DENUNCIAR"};
        const auto button = DecisionButton(area, "ReportButton", label, Theme().modalButtonFontSize, Palette::kRed);
        reportButton = button.Anchors({0, 0}, {0.48f, 1}).SizeDelta({-10, -10});
    }
    if (!passButton) {
        const LocalizedText label{"UI", "modal_button_pass", "DEJAR PASAR"};
        const auto button = DecisionButton(area, "PassButton", label, Theme().modalPassButtonFontSize, Palette::kGreen);
        passButton = button.Anchors({0.52f, 0}, {1, 1}).SizeDelta({-10, -10});
    }
    const auto close = Ui::Icon(content, "CloseModalButton", closeModalSprite).Anchors({0.85f, 0.9f}, {0.95f, 1});
    // A sprite is drawn in its own colours. Without one the icon is a plain shape, so it is tinted
    // half-transparent white.
    close.SizeDelta({80, 80}).Tint(closeModalSprite ? Colors::kWhite : kBareCloseColor);
    close.With<Button>()->onClick.Connect(*this, [this] { OnCloseModalButtonClicked(); });
}

} // namespace Quillmere
