#include "game/foundation/ui/Kit.h"

#include "engine/ui/Mask.h"
#include "game/foundation/analytics/Analytics.h"
#include "game/foundation/ui/UIAssetUtils.h"

namespace Quillmere::Ui {

namespace {

/// Keeps a long label off the edges of its button.
constexpr float kLabelMargin = 12;

} // namespace

Element<Image> Page(ObjectArg parent, std::string_view name) {
    return Panel(parent, name, kBackdrop).Stretch().Hidden();
}

Element<Image> Dialog(ObjectArg parent, std::string_view name) {
    return Page(parent, name).Anchors({0.06f, 0.12f}, {0.94f, 0.9f});
}

Element<Text> Heading(ObjectArg panel, std::string_view name, LocalizedText text, float fontSize) {
    return Label(panel, name, std::move(text)).Size(fontSize).ShrinkToFit().Anchors({0.1f, 0.9f}, {0.9f, 0.99f});
}

Element<Image> Border(ObjectArg parent, Color color, Vec2 inset) {
    return Panel(parent, "Border", color).Stretch().Offsets(inset, -inset).Untouchable().Behind();
}

Element<Image> Backing(ObjectArg popup) {
    return Panel(popup, "Backing", Colors::kBlack).Stretch().Untouchable().Behind();
}

Element<Button> TextButton(ObjectArg parent, std::string_view name, LocalizedText label, const ButtonStyle& style) {
    const Element<Button> button = TextButton(parent, name, std::string_view(), style);
    LabelOf(button)->Bind(std::move(label));
    return button;
}

Element<Button> TextButton(ObjectArg parent, std::string_view name, std::string_view label, const ButtonStyle& style) {
    const auto button = Panel(parent, name, style.face).With<Button>();
    if (style.border) Border(button, *style.border, style.borderInset);
    const auto text = Label(button, "Text", label).Size(style.fontSize).ShrinkToFit().Untouchable();
    text.Stretch().Offsets({kLabelMargin, 0}, {-kLabelMargin, 0});
    if (style.underlay) text.Shadowed();
    if (style.bold) text.Bold();
    return button;
}

Element<Text> LabelOf(ObjectArg element) {
    return element->GetInChildren<Text>(Search::IncludeInactive);
}

Element<Button> CloseIcon(ObjectArg panel, std::string_view name, std::string_view context, Sprite sprite) {
    if (!sprite) sprite = UI::UIAssetUtils::ResolveCloseSprite();
    return Icon(panel, name, sprite)
        .Pin({1, 1}, {-16, -16}, {80, 80})
        .OnClick([target = Ref(panel.Get()), logged = std::string(context)] { Close(target, logged); });
}

Element<ScrollView> ScrollList(ObjectArg parent, std::string_view name, float spacing) {
    const auto list = Panel(parent, name, kListBackground).With<ScrollView>();
    const auto viewport = Panel(list, "Viewport", kListBackground).Stretch();
    viewport.With<Mask>()->showsGraphic = false;
    const auto content = Group(viewport, "Content").Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).FitHeight();
    content.Column({.spacing = spacing, .padding = {8, 8, 16, 8}, .align = Align::Top, .expandWidth = true});
    list->viewport = &viewport.Placement();
    list->content = content;
    return list;
}

Element<Text> ListMessage(ObjectArg content) {
    return Label(content, "BodyText").Size(54).Sizes({.minHeight = 200, .preferredHeight = 200});
}

void OpenInFront(ObjectArg panel) {
    if (!panel) return;
    panel->Show();
    panel->BringToFront();
}

void Close(ObjectArg panel, std::string_view context) {
    if (!panel) return;
    panel->Hide();
    if (!context.empty()) Analytics::TrackNavigation("close_modal", context);
}

} // namespace Quillmere::Ui
