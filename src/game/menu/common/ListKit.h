#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "game/foundation/ui/Kit.h"

namespace Quillmere::Shop {
struct ShopItem;
} // namespace Quillmere::Shop

/// The rows and tabs that the shop, the inventory and the missions have in common.
namespace Quillmere::Ui {

/// A card of a fixed height, last in a list's content.
Element<Image> ListRow(ObjectArg content, std::string_view name, float height);
/// A text of a row. It shrinks when it is too long for its place.
Element<Text> Cell(ObjectArg row, std::string_view name, float fontSize, Align align);
/// Destroys every child of a list's content but one.
void ClearRows(ObjectArg content, ObjectArg kept);

/// The button that buys or claims what its row shows.
Element<Button> RowButton(ObjectArg row, std::string_view name, LocalizedText label);

/// Gives a button, if there is one, a single handler that ends with its owner.
void Wire(Ref<Button> button, const Owner& owner, std::function<void()> handler);
/// Paints a tab, if there is one, as the chosen one or as one at rest.
void HighlightTab(Ref<Button> tab, bool active);

Element<Image> CurrencyIcon(ObjectArg parent, std::string_view name);
/// An item's picture at the left end of its row. The cell with its name makes way for it.
void ItemIcon(ObjectArg row, const Shop::ShopItem& item, Element<Text> nameCell);
/// In the selected language; its key when it has no translation.
std::string ItemName(const Shop::ShopItem& item);

} // namespace Quillmere::Ui
