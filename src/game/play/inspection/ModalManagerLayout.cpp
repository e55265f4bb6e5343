// How the inspection sheet is built.

#include "engine/Engine.h"
#include "game/foundation/ui/Kit.h"
#include "game/foundation/ui/TextTheme.h"
#include "game/play/inspection/ModalManager.h"
#include "game/play/vehicles/VehicleTimerManager.h"

namespace Quillmere {

namespace {

constexpr Color kSheetColor{0.2f, 0.2f, 0.2f, 0.95f};
constexpr Color kReportColor{0.8f, 0.2f, 0.2f, 1};
constexpr Color kPassColor{0.2f, 0.8f, 0.2f, 1};
constexpr Color kBareCloseColor{1, 1, 1, 0.5f};
constexpr int kDefaultTimerFontSize = 64;
constexpr TextTheme kUnthemed{.modalInfoCharacterSpacing = 0, .modalInfoLineSpacing = 0};

/// A rounded shape behind or around part of the sheet.
Ui::Element<Image> Trim(ObjectArg parent, std::string_view name, std::string_view sprite) {
    return Ui::Icon(parent, name, Sprite::Load(sprite)).Mode(Image::Mode::Sliced).Untouchable();
}

float TimerFontSize(const TextTheme& theme) {
    const auto labels = Find<VehicleTimerManager>();
    const int base = labels && labels->fontSize > 0 ? labels->fontSize : kDefaultTimerFontSize;
    return static_cast<float>(RoundToInt(static_cast<double>(base) * theme.modalTimerFontSizeFactor / 100));
}

/// Styles the authored text, or a new one that hangs from the top of its area.
Ref<Text> PaperText(ObjectArg area, std::string_view name, Ref<Text> authored, int size, const TextTheme& theme) {
    const auto text = authored ? Ui::Edit(authored) : Ui::Label(area, name).Anchors({0, 0.5f}, {1, 1});
    text.Size(static_cast<float>(size)).Aligned(Align::TopLeft).Tint(Colors::kWhite);
    text->style.characterSpacing = theme.modalInfoCharacterSpacing;
    text->style.lineSpacing = theme.modalInfoLineSpacing;
    return text;
}

Ref<Button> DecisionButton(ObjectArg area, std::string_view name, LocalizedText label, int size, Color face,
                           Rect anchors) {
    const auto button =
        Ui::TextButton(area, name, std::move(label), {.fontSize = static_cast<float>(size), .face = face});
    return button.Anchors(anchors.min, anchors.max).SizeDelta({-10, -10});
}

} // namespace

const TextTheme& ModalManager::Theme() const {
    return textTheme ? *textTheme : kUnthemed;
}

void ModalManager::BuildSheet() {
    if (!gameCanvas) return Log::Error("[Modal] No hay canvas en el que construir la ficha");
    const auto panel = Ui::Page(gameCanvas, "ModalPanel");
    modalPanel = &panel.Object();
    Trim(panel, "Board", "sheet/board").Anchors({0.05f, 0.2f}, {0.95f, 0.8f}).Offsets({-16, -62}, {16, 100});
    const auto content = Ui::Panel(panel, "ContentPanel", kSheetColor).Anchors({0.05f, 0.2f}, {0.95f, 0.8f});
    Ui::Icon(content, "Clip", Sprite::Load("sheet/clip")).Pin({0.5f, 1}, {0, 150}, {380, 140}).Untouchable();
    BuildPicture(content);
    BuildCountdown(content);
    BuildPapers(content);
    BuildButtons(content);
}

void ModalManager::BuildPicture(ObjectArg content) {
    const auto window = Ui::Group(content, "VehiclePreviewWindow").Anchors({0.05f, 0.45f}, {0.4f, 0.95f});
    vehiclePreviewWindow = &window.Object();
    _spritePreview = Ui::Icon(window, "VehicleSpritePreview", {}).Stretch();
    _vehicleRealtimeRawImage = Ui::Group(window, "VehicleRealtimeView").Stretch().With<RawImage>();
    Trim(window, "Frame", "sheet/frame").Inset(-8);
}

void ModalManager::BuildCountdown(ObjectArg content) {
    const auto row = Ui::Group(content, "TimerRow").Anchors({0.05f, 0.34f}, {0.4f, 0.41f});
    Ui::Icon(row, "LeftIcon", leftTimerIcon).Pivot({0, 0.5f}).Anchors({0, 0}, {0.3f, 1}).With<AspectFitter>();
    _modalTimerText = Ui::Label(row, "TimerText", "0.0")
                          .Size(TimerFontSize(Theme()))
                          .NoWrap()
                          .Pivot({0, 0.5f})
                          .Anchors({0.3f, 0}, {1, 1});
}

void ModalManager::BuildPapers(ObjectArg content) {
    const auto vehicleArea = Ui::Group(content, "InfoArea").Anchors({0.42f, 0.45f}, {0.95f, 0.95f});
    vehicleInfoText = PaperText(vehicleArea, "VehicleInfo", vehicleInfoText, Theme().modalVehicleInfoSize, Theme());
    const auto driverArea = Ui::Group(content, "DriverInfoArea").Anchors({0.05f, 0.125f}, {0.95f, 0.34f});
    driverInfoText = PaperText(driverArea, "DriverInfo", driverInfoText, Theme().modalDriverInfoSize, Theme());
}

void ModalManager::BuildButtons(ObjectArg content) {
    const auto area = Ui::Group(content, "ButtonArea").Anchors({0.05f, 0}, {0.95f, 0.125f});
    if (!reportButton) {
        reportButton = DecisionButton(area, "ReportButton", {"UI", "modal_button_report", "DENUNCIAR"},
                                      Theme().modalButtonFontSize, kReportColor, {{0, 0}, {0.48f, 1}});
    }
    if (!passButton) {
        passButton = DecisionButton(area, "PassButton", {"UI", "modal_button_pass", "DEJAR PASAR"},
                                    Theme().modalPassButtonFontSize, kPassColor, {{0.52f, 0}, {1, 1}});
    }
    const auto close = Ui::Icon(content, "CloseModalButton", closeModalSprite).Anchors({0.85f, 0.9f}, {0.95f, 1});
    close.SizeDelta({80, 80}).Tint(closeModalSprite ? Colors::kWhite : kBareCloseColor);
    close.With<Button>()->onClick.Connect(*this, [this] { OnCloseModalButtonClicked(); });
}

} // namespace Quillmere
