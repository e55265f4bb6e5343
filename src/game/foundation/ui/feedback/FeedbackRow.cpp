/*
 * Lays out a row in three columns: an icon, two stacked texts, and a right column where an icon
 * and a badge share the same space. Fill writes the icon and texts and empties the badge, and
 * ShowBadge then swaps the right icon for the badge, so it has to follow Fill. The plan supplies
 * the element names and the start of the right column.
 */
#include "game/foundation/ui/feedback/FeedbackRow.h"

#include "engine/core/Local.h"
#include "engine/render/Texture.h"
#include "engine/ui/Ui.h"

namespace Quillmere {

namespace {

constexpr int kPlaceholderPixels = 64;
constexpr float kPlaceholderRadiusPixels = 28;
constexpr Color kPlaceholderColor{0.8f, 0.8f, 0.8f, 1};

// The disc is 56 pixels across in a texture of 64, which leaves a clear rim.
Color PlaceholderPixel(float distance) {
    return distance <= kPlaceholderRadiusPixels ? kPlaceholderColor : Colors::kClear;
}

struct Placeholder {
    Sprite sprite =
        Sprite::FromTexture("FeedbackPlaceholder", Texture::GenerateRound(kPlaceholderPixels, PlaceholderPixel));
};

// A bottom of 0 gives the lower half of the column and 0.5 the upper half.
Ui::Element<Text> HalfOf(ObjectArg column, std::string_view name, float bottom) {
    return Ui::Label(column, name).Anchors({0, bottom}, {1, bottom + 0.5f}).ShrinkToFit();
}

void Write(Ref<Text> text, std::string_view content, Color color) {
    text->SetText(content);
    text->color = color;
}

} // namespace

FeedbackRow::FeedbackRow(ObjectArg parent, const Plan& plan) {
    // Made a std::string so that the element names can be joined with +.
    const std::string prefix(plan.prefix);
    const auto left = Ui::Group(parent, prefix + "ColLeft").Anchors({0, 0}, {0.15f, 1});
    _leftIcon = Ui::Icon(left, prefix + "LeftIcon", {}).SizeDelta({112, 112});

    const auto centre = Ui::Group(parent, prefix + "ColCenter").Anchors({0.15f, 0}, {plan.rightColumnStart, 1});
    centre.Offsets({0, 8}, {-16, -8});
    _title = HalfOf(centre, plan.title, 0.5f).Aligned(Align::Left);
    _detail = HalfOf(centre, plan.detail, 0).Aligned(Align::Left);

    const auto right = Ui::Group(parent, prefix + "ColRight").Anchors({plan.rightColumnStart, 0}, {1, 1});
    // The same -12 on both sides moves the column left and keeps its width.
    right.Offsets({-12, 8}, {-12, -8});
    _rightIcon = Ui::Icon(right, prefix + "RightIcon", {}).SizeDelta({96, 96});
    _badgeValue = HalfOf(right, plan.badgeValue, 0.5f).NoWrap();
    _badgeLabel = HalfOf(right, plan.badgeLabel, 0).NoWrap();
}

void FeedbackRow::Fill(const Sprite& icon, std::string_view titleText, std::string_view detailText, Color color) const {
    _leftIcon->sprite = _rightIcon->sprite = OrPlaceholder(icon);
    Write(_title, titleText, color);
    Write(_detail, detailText, color);
    // The badge lies over the icon's place, so the texts of an earlier message are emptied before
    // the icon comes back.
    _badgeValue->SetText({});
    _badgeLabel->SetText({});
    _rightIcon->Show();
}

void FeedbackRow::ShowBadge(std::string_view value, std::string_view label, Color color) const {
    // The icon keeps its sprite while hidden, and the next Fill shows it again.
    _rightIcon->Hide();
    Write(_badgeValue, value, color);
    Write(_badgeLabel, label, color);
}

void FeedbackRow::SetTextSizes(int titleSize, int detailSize) const {
    _title->style.size = static_cast<float>(titleSize);
    _detail->style.size = static_cast<float>(detailSize);
}

void FeedbackRow::SetBadgeSizes(int valueSize, int labelSize) const {
    _badgeValue->style.size = static_cast<float>(valueSize);
    _badgeLabel->style.size = static_cast<float>(labelSize);
}

void FeedbackRow::SetTitleBold() const {
    _title->style.bold = true;
}

void FeedbackRow::CentreTexts() const {
    _title->style.align = _detail->style.align = Align::Centre;
}

Sprite FeedbackRow::OrPlaceholder(const Sprite& sprite) {
    return sprite ? sprite : Local<Placeholder>().sprite;
}

} // namespace Quillmere
