#pragma once

#include <optional>
#include <string_view>

#include "engine/ui/ScrollView.h"
#include "engine/ui/Ui.h"

/// The elements that give the game's screens their common look:
///
///     auto panel = Ui::Dialog(canvas, "NamePanel");
///     Ui::TextButton(panel, "SaveButton", {"UI", "namepanel_save", "GUARDAR"}, {.fontSize = 84}).Anchors(min, max);
///     Ui::CloseIcon(panel, "CloseNamePanelIcon", "name_change");
namespace Quillmere::Ui {

inline constexpr Color kBackdrop{0, 0, 0, 0.85f};
inline constexpr Color kButtonFace{0.1f, 0.1f, 0.1f, 0.82f};
inline constexpr Color kButtonBorder{1, 1, 1, 0.15f};
inline constexpr Color kBrightBorder{1, 1, 1, 0.18f};
inline constexpr Color kListBackground{0.9f, 0.9f, 0.9f, 0.7f};
inline constexpr Vec2 kBorderInset{4, 4};

/// A hidden dark panel that covers its parent.
Element<Image> Page(ObjectArg parent, std::string_view name);
/// A hidden dark panel that leaves a margin of its parent free.
Element<Image> Dialog(ObjectArg parent, std::string_view name);
/// The heading along the top of a page or a dialog, clear of the close icon.
Element<Text> Heading(ObjectArg panel, std::string_view name, LocalizedText text, float fontSize = 120);
/// The child "Border": a lighter inset behind an element's other children.
Element<Image> Border(ObjectArg parent, Color color = kButtonBorder, Vec2 inset = kBorderInset);
/// The child "Backing": an opaque plate behind a popup's other children, which hides the texts under the popup.
Element<Image> Backing(ObjectArg popup);

struct ButtonStyle {
    float fontSize = 64;
    Color face = kButtonFace;
    std::optional<Color> border = kButtonBorder;
    Vec2 borderInset = kBorderInset;
    bool underlay = true;
    bool bold = false;
};

/// The standard button, with the children "Border" and "Text". A label that is too long shrinks to fit.
Element<Button> TextButton(ObjectArg parent, std::string_view name, LocalizedText label, const ButtonStyle& style = {});
Element<Button> TextButton(ObjectArg parent, std::string_view name, std::string_view label,
                           const ButtonStyle& style = {});
/// The first text at or below an element, such as a button's label.
Element<Text> LabelOf(ObjectArg element);

/// The cross in a panel's top right corner. It closes the panel, as `Close` does, until it is given another handler.
/// Without a sprite it shows the shared one.
Element<Button> CloseIcon(ObjectArg panel, std::string_view name, std::string_view context = {}, Sprite sprite = {});

/// A light box whose "Viewport/Content" is a scrolling column; rows go under its `content`.
Element<ScrollView> ScrollList(ObjectArg parent, std::string_view name, float spacing = 8);
/// The child "BodyText" of a list's content, for what the list has to say in place of rows.
Element<Text> ListMessage(ObjectArg content);

/// Shows a panel, if there is one, over its siblings.
void OpenInFront(ObjectArg panel);
/// Hides a panel, if there is one. With a context it also records the navigation step "close_modal".
void Close(ObjectArg panel, std::string_view context = {});

} // namespace Quillmere::Ui
