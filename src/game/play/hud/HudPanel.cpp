/*
 * Builds the HUD band and writes the match's figures into it. The constructor makes the root
 * first, because the rows and the pause button are its children, and keeps references to the texts
 * and the bar's fill. The Show methods only overwrite those elements from their arguments, so they
 * can be called in any order and as often as needed.
 */
#include "game/play/hud/HudPanel.h"

#include "engine/Engine.h"
#include "engine/ui/Ui.h"

namespace Quillmere {

namespace {

constexpr float kTextSize = 64;
// The bar is green above 0.6, yellow above 0.3 and red from 0.3 down. Both limits belong to the
// lower colour: 60 of 100 is yellow and 30 of 100 is red.
constexpr float kHealthyAbove = 0.6f;
constexpr float kCriticalUpTo = 0.3f;

/// A row in the left half of the panel, with its icon.
Ref<UiRect> BuildRow(ObjectArg panel, std::string_view name, std::string_view iconName, const Sprite& icon, float y) {
    // The height y counts from the panel's bottom edge. Rows are 80 high and placed at 30, 120 and
    // 210, which leaves 10 between them; another row or a taller one has to keep to that spacing.
    const auto row = Ui::Group(panel, name).Anchors({0, 0}, {0.5f, 0}).Pivot({0, 0}).At({30, y}).SizeDelta({0, 80});
    Ui::Icon(row, iconName, icon).Anchors({0, 0}, {0, 1}).Pivot({0, 0.5f}).SizeDelta({80, 0});
    return row;
}

/// A row with a label up to `split` of its width and a value after it. Gives the value's text.
Ref<Text> BuildValueRow(ObjectArg panel, const std::string& name, const Sprite& icon, LocalizedText label, float split,
                        float y) {
    const auto row = BuildRow(panel, name + "Block", name + "Icon", icon, y);
    // The texts start at 90, past the 80-wide icon and a gap of 10.
    const auto texts = Ui::Group(row, "TextContainer").Stretch().Offsets({90, 0}, {0, 0});
    Ui::Label(texts, name + "Label", std::move(label))
        .Size(kTextSize)
        .Aligned(Align::Left)
        .NoWrap()
        .Anchors({0, 0}, {split, 1});
    return Ui::Label(texts, name + "Value", "0")
        .Size(kTextSize)
        .Aligned(Align::Right)
        .NoWrap()
        .ShrinkToFit()
        .Anchors({split, 0}, {1, 1});
}

} // namespace

HudPanel::HudPanel(ObjectArg canvas, const Icons& icons) {
    root = &Ui::Panel(canvas, "HUDPanel", {0, 0, 0, 0.7f}).Anchors({0, kLowerEdge}, {1, 1}).Object();
    BuildReputationRow(icons.reputation);
    _scoreText = BuildValueRow(root, "Score", icons.score, {"UI", "hud_score_label", "Puntos:"}, 0.6f, 120);
    _timeText = BuildValueRow(root, "Time", icons.time, {"UI", "hud_time_label", "Hora:"}, 0.45f, 210);
    pauseButton =
        Ui::Icon(root, "PauseButton", icons.pause).Pin({1, 0}, {0, 160}, {160, 160}).Pivot({1, 0.5f}).With<Button>();
}

void HudPanel::BuildReputationRow(const Sprite& icon) {
    const auto row = BuildRow(root, "ReputationBarBlock", "ReputationIcon", icon, 30);
    const auto bar = Ui::Group(row, "ReputationBar").Pivot({0, 0.5f}).Stretch().Offsets({80, 0}, {0, 0});
    Ui::Icon(bar, "BarBG", Sprite::Load("ui/bar_track"))
        .Tint({0.12f, 0.12f, 0.12f, 1})
        .Mode(Image::Mode::Sliced)
        .Stretch();
    Ui::Icon(bar, "BarBorder", Sprite::Load("ui/bar_frame"))
        .Tint(Colors::kBlack)
        .Mode(Image::Mode::Sliced)
        .Untouchable()
        .Stretch();
    // Filled mode lets ShowReputation set the bar's length through fillAmount, without resizing
    // the element.
    _reputationBarFill = Ui::Icon(bar, "BarFill", Sprite::Load("ui/bar_fill")).Mode(Image::Mode::Filled).Stretch();
    _reputationBarText = Ui::Label(bar, "ReputationBarText").Size(kTextSize).Shadowed().Stretch();
}

void HudPanel::ShowScore(int score) const {
    _scoreText->SetText(std::to_string(score));
}

void HudPanel::ShowReputation(int value, int maximum) const {
    const float fraction = FractionOf(value, maximum);
    _reputationBarFill->fillAmount = fraction;
    _reputationBarFill->color = fraction > kHealthyAbove   ? Colors::kGreen
                                : fraction > kCriticalUpTo ? Colors::kYellow
                                                           : Colors::kRed;
    _reputationBarText->SetText(fmt::format("{}/{}", value, maximum));
}

void HudPanel::ShowTime(int major, int minor) const {
    // Each figure is padded to two digits, so 9 and 5 give 09:05. A figure of three digits is
    // written whole.
    _timeText->SetText(fmt::format("{:02}:{:02}", major, minor));
}

float HudPanel::FractionOf(int value, int maximum) {
    // The divisor is at least 1, so a maximum of 0 can't divide by zero: 5 of 0 becomes 5 / 1 and
    // is clamped to 1. A negative value gives 0.
    return Clamp01(static_cast<float>(value) / static_cast<float>(std::max(1, maximum)));
}

Ref<Text> HudPanel::CreateIconTextBlock(ObjectArg parent, const std::string& name, const Sprite& icon) {
    const auto block = Ui::Group(parent, name + "Block")
                           .Row({.spacing = 8, .align = Align::Centre, .controlWidth = false, .controlHeight = false});
    // The row doesn't control its children's sizes, so the icon and the text each set their own.
    Ui::Icon(block, name + "Icon", icon).SizeDelta({48, 48});
    return Ui::Label(block, name + "Text", "0").Size(96).SizeDelta({80, 48});
}

} // namespace Quillmere
