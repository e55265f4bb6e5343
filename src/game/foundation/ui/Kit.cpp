/*
 * Builds the shared widgets of the screens by composing a few sliced sprites. Board is the base of
 * Page, Dialog and Popup, which come out hidden and are shown through OpenInFront and hidden
 * through Close. BlankButton is the base of both TextButton overloads, and ShowAvailable later
 * recolours what they made by finding the children again, so the name "Border" is shared between
 * them. Nothing is kept here between calls: all state lives in the elements.
 */
#include "game/foundation/ui/Kit.h"

#include "engine/ui/Mask.h"
#include "game/foundation/analytics/Analytics.h"
#include "game/foundation/ui/UIAssetUtils.h"

namespace Quillmere::Ui {

namespace {

/// Keeps a long label off the edges of its button.
constexpr float kLabelMargin = 16;
/// The darker strip along the bottom of a button or a sign, which is not part of its face.
constexpr float kLipHeight = 10;
constexpr Underlay kLabelShadow{.color = Palette::kOutline, .offset = {0, -0.4f}, .softness = 0};

Element<Image> Sliced(ObjectArg parent, std::string_view name, std::string_view sprite) {
    return Icon(parent, name, Sprite::Load(sprite)).Mode(Image::Mode::Sliced);
}

} // namespace

Element<Image> BoardPicture(ObjectArg parent, std::string_view name) {
    return Sliced(parent, name, "ui/board").Untouchable();
}

// The clear panel takes the touches and the untouchable picture only gives the look, so an
// overhang widens the frame without widening the touch area. Dialog's 16 becomes an inset of -16,
// which puts the border 16 units outside the panel.
Element<Image> Board(ObjectArg parent, std::string_view name, float overhang) {
    const auto panel = Panel(parent, name, Colors::kClear);
    BoardPicture(panel, "Border").Inset(-overhang);
    return panel;
}

Element<Image> Page(ObjectArg parent, std::string_view name) {
    // The tint colours the clear panel itself, not its "Border" child, so the page has a solid
    // ground behind the picture.
    return Board(parent, name).Tint(Palette::kOutline).Stretch().Hidden();
}

Element<Image> Dialog(ObjectArg parent, std::string_view name) {
    return Board(parent, name, 16).Anchors({0.06f, 0.12f}, {0.94f, 0.9f}).Hidden();
}

Element<Image> Popup(ObjectArg parent, std::string_view name) {
    const auto panel = Board(parent, name).Hidden();
    Sliced(panel, "Shadow", "ui/shadow").Anchors({-0.04f, -0.04f}, {1.04f, 1.04f}).Behind();
    return panel;
}

Element<Image> Card(ObjectArg parent, std::string_view name, Color color) {
    return Sliced(parent, name, "ui/card").Tint(color);
}

Element<Image> CardBehind(ObjectArg element, Vec2 overhang) {
    // Ignored sizes keep a layout on the element from treating the card as one more item to
    // arrange.
    return Card(element, "Card").Stretch().Offsets(-overhang, overhang).Sizes({.ignored = true}).Untouchable().Behind();
}

Element<Image> Frame(ObjectArg parent, std::string_view name, Color color) {
    return Sliced(parent, name, "ui/frame").Tint(color).Untouchable();
}

// Reads the text's placement once, so the text must be anchored and offset before the call; a
// later move leaves the sign where it was.
void SignBehind(Ref<Text> text, float overhang) {
    const UiRect& box = text->Placement();
    const float middle = (box.AnchorMin().y + box.AnchorMax().y) / 2;
    const auto sign = Sliced(text->Object().Parent(), "Sign", "ui/sign").Untouchable();
    // Both vertical anchors sit at the middle of the text's box, so the sign's height comes from
    // its size delta alone. For a heading between 0.9 and 0.99 the middle is 0.945.
    sign.Anchors({box.AnchorMin().x, middle}, {box.AnchorMax().x, middle}).At({0, -kLipHeight / 4});
    // The height follows the font, not the box: size 120 gives 120 * 0.7 + 64 = 148.
    sign.SizeDelta({box.SizeDelta().x + 2 * overhang, text->style.size * 0.7f + 64});
    // Taking over the text's index moves the text one place up, so the sign is drawn beneath it.
    sign.Object().SetSiblingIndex(text->Object().SiblingIndex());
    text->underlay = kLabelShadow;
}

Element<Text> Heading(ObjectArg panel, std::string_view name, LocalizedText text, float fontSize, float bottom,
                      float top) {
    const auto heading = Label(panel, name, std::move(text)).Size(fontSize).NoWrap().ShrinkToFit();
    SignBehind(heading.Anchors({0.1f, bottom}, {0.9f, top}).Offsets({60, 0}, {-60, 0}), 40);
    return heading;
}

Element<Button> BlankButton(ObjectArg parent, std::string_view name, Color face, bool border) {
    const auto button = Sliced(parent, name, "ui/button").Tint(face).With<Button>();
    if (border) Sliced(button, "Border", "ui/button_shine").Stretch().Untouchable();
    return button;
}

Element<Button> TextButton(ObjectArg parent, std::string_view name, LocalizedText label, const ButtonStyle& style) {
    // The empty string_view selects the overload below, which builds the whole button; the
    // localized label is then bound to the text it made.
    const Element<Button> button = TextButton(parent, name, std::string_view(), style);
    LabelOf(button)->Bind(std::move(label));
    return button;
}

Element<Button> TextButton(ObjectArg parent, std::string_view name, std::string_view label, const ButtonStyle& style) {
    const auto button = BlankButton(parent, name, style.face, style.border);
    const auto text = Label(button, "Text", label).Size(style.fontSize).ShrinkToFit().Untouchable();
    // The bottom offset leaves out the lip, so the label is centred on the face and not on the
    // whole sprite.
    text.Stretch().Offsets({kLabelMargin, kLipHeight}, {-kLabelMargin, 0});
    if (style.underlay) text.Shadowed(kLabelShadow);
    if (style.bold) text.Bold();
    return button;
}

// Needs a button that has a label, though the "Border" child may be missing. The disabled tint is
// set to white so that it does not darken the chosen colour a second time.
void ShowAvailable(Ref<Button> button, bool available, Color face) {
    button->Get<Image>()->color = available ? face : Palette::kUnavailable;
    button->tints.disabled = Colors::kWhite;
    LabelOf(button).Tint(available ? Colors::kWhite : Palette::kMutedText);
    if (const auto shine = button->Object().FindChild("Border")) shine->SetActive(available);
}

void SetAvailable(Ref<Button> button, bool available, Color face) {
    button->interactable = available;
    ShowAvailable(button, available, face);
}

Element<Text> LabelOf(ObjectArg element) {
    // Inactive objects count too, because labels are often looked up while their panel is still
    // hidden.
    return element->GetInChildren<Text>(Search::IncludeInactive);
}

Element<Button> CloseIcon(ObjectArg panel, std::string_view name, std::string_view context, Sprite sprite) {
    if (!sprite) sprite = UI::UIAssetUtils::ResolveCloseSprite();
    // The handler outlives this call, so it owns a copy of the context; the string_view's text may
    // be gone by the time of a click.
    return Icon(panel, name, sprite)
        .Pin({1, 1}, {-16, -16}, {80, 80})
        .OnClick([target = Ref(panel.Get()), logged = std::string(context)] { Close(target, logged); });
}

Element<ScrollView> ScrollList(ObjectArg parent, std::string_view name, float spacing) {
    const auto list = Card(parent, name).With<ScrollView>();
    const auto viewport = Panel(list, "Viewport", Palette::kCard).Inset(4);
    viewport.With<Mask>()->showsGraphic = false;
    // Anchored and pivoted at the top edge, the content grows downwards as rows make it taller.
    const auto content = Group(viewport, "Content").Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).FitHeight();
    content.Column({.spacing = spacing, .padding = {8, 8, 8, 8}, .align = Align::Top, .expandWidth = true});
    list->viewport = &viewport.Placement();
    list->content = content;
    return list;
}

Element<Text> ListMessage(ObjectArg content) {
    const auto message = Label(content, "BodyText").Size(54).Tint(Palette::kMutedText).Sizes({.ignored = true});
    // The offsets make a strip 200 units high, from 16 to 216 below the top of the content.
    return message.Anchors({0, 1}, {1, 1}).Offsets({16, -216}, {-16, -16}).Untouchable();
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
