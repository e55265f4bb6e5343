#pragma once

#include <string_view>

#include "engine/ui/ScrollView.h"
#include "engine/ui/Ui.h"
#include "game/foundation/ui/Palette.h"

/// The elements that give the game's screens their common look: navy boards in a blue frame, with dark cards sunk into
/// them, road signs for headings, and chunky buttons.
///
///     auto panel = Ui::Dialog(canvas, "NamePanel");
///     Ui::TextButton(panel, "SaveButton", {"UI", "namepanel_save", "GUARDAR"}, {.fontSize = 84}).Anchors(min, max);
///     Ui::CloseIcon(panel, "CloseNamePanelIcon", "name_change");
namespace Quillmere::Ui {

/// The framed board as a mere picture, which takes no touches.
Element<Image> BoardPicture(ObjectArg parent, std::string_view name);
/// A panel that takes touches. Its child "Border" is the board, which reaches `overhang` beyond it on every side.
Element<Image> Board(ObjectArg parent, std::string_view name, float overhang = 0);
/// A hidden board that covers its parent, and the screen's insets too.
Element<Image> Page(ObjectArg parent, std::string_view name);
/// A hidden board that leaves a margin of its parent free.
Element<Image> Dialog(ObjectArg parent, std::string_view name);
/// A small hidden board, whose child "Shadow" lifts it off the screen below.
Element<Image> Popup(ObjectArg parent, std::string_view name);

/// A rounded plate of one colour.
Element<Image> Card(ObjectArg parent, std::string_view name, Color color = Palette::kCard);
/// The child "Card", behind an element's other children and reaching `overhang` beyond it.
Element<Image> CardBehind(ObjectArg element, Vec2 overhang = {});
/// A rounded line around what lies below it. It takes no touches.
Element<Image> Frame(ObjectArg parent, std::string_view name, Color color);

/// Puts the sibling "Sign" behind a text that has been placed, as wide as the text's box and `overhang` on both sides.
void SignBehind(Ref<Text> text, float overhang);
/// A heading on its sign, between two heights of a panel and clear of the close icon.
Element<Text> Heading(ObjectArg panel, std::string_view name, LocalizedText text, float fontSize = 120,
                      float bottom = 0.9f, float top = 0.99f);

struct ButtonStyle {
    float fontSize = 64;
    Color face = Palette::kBlue;
    /// The child "Border", which is the shine along the upper edge.
    bool border = true;
    bool underlay = true;
    bool bold = false;
};

/// A button with nothing on it yet. The colour of its image is that of its face.
Element<Button> BlankButton(ObjectArg parent, std::string_view name, Color face, bool border = true);
/// The standard button, with the children "Border" and "Text". A label that is too long shrinks to fit.
Element<Button> TextButton(ObjectArg parent, std::string_view name, LocalizedText label, const ButtonStyle& style = {});
Element<Button> TextButton(ObjectArg parent, std::string_view name, std::string_view label,
                           const ButtonStyle& style = {});
/// Greys a text button out, or gives it a face again. Whether it answers is left as it is.
void ShowAvailable(Ref<Button> button, bool available, Color face);
/// Switches a text button on or off, in a way that shows at a glance.
void SetAvailable(Ref<Button> button, bool available, Color face = Palette::kGreen);
/// The first text at or below an element, such as a button's label.
Element<Text> LabelOf(ObjectArg element);

/// The cross in a panel's top right corner. It closes the panel, as `Close` does, until it is given another handler.
/// Without a sprite it shows the shared one.
Element<Button> CloseIcon(ObjectArg panel, std::string_view name, std::string_view context = {}, Sprite sprite = {});

/// A card whose "Viewport/Content" is a scrolling column; rows go under its `content`.
Element<ScrollView> ScrollList(ObjectArg parent, std::string_view name, float spacing = 8);
/// The child "BodyText" of a list's content, for what the list has to say in place of rows. It takes no room
/// from them.
Element<Text> ListMessage(ObjectArg content);

/// Shows a panel, if there is one, over its siblings.
void OpenInFront(ObjectArg panel);
/// Hides a panel, if there is one. With a context it also records the navigation step "close_modal".
void Close(ObjectArg panel, std::string_view context = {});

} // namespace Quillmere::Ui
