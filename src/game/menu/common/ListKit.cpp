/*
 * Puts the general kit to work for lists: some helpers make a row or a part of one under the
 * parent they are given, the others refill, wire or repaint widgets that exist already. Nothing is
 * remembered between calls.
 */
#include "game/menu/common/ListKit.h"

#include "game/foundation/ui/UIIconLibrary.h"
#include "game/progression/shop/ShopCatalog.h"

namespace Quillmere::Ui {

Element<Image> ListRow(ObjectArg content, std::string_view name, float height) {
    return Card(content, name, Palette::kRow).Sizes({.minHeight = height, .preferredHeight = height});
}

Element<Text> Cell(ObjectArg row, std::string_view name, float fontSize, Align align) {
    return Label(row, name).Size(fontSize).Aligned(align).ShrinkToFit();
}

void ClearRows(ObjectArg content, ObjectArg kept) {
    // Walks a copy, so that destroying a child cannot disturb the list being walked.
    for (SceneObject* child : std::vector(content->Children())) {
        if (child != kept.Get()) child->Destroy();
    }
}

Element<Button> RowButton(ObjectArg row, std::string_view name, LocalizedText label) {
    return TextButton(row, name, std::move(label), {.fontSize = 44, .face = Palette::kGreen});
}

void Wire(Ref<Button> button, const Owner& owner, std::function<void()> handler) {
    if (!button) return;
    // Without this, wiring a button again would leave the earlier handler running beside the new
    // one.
    button->onClick.Clear();
    button->onClick.Connect(owner, std::move(handler));
}

void HighlightTab(Ref<Button> tab, bool active) {
    if (!tab) return;
    tab->Get<Image>()->color = active ? Palette::kAmber : Palette::kSlate;
    LabelOf(tab)->style.bold = active;
}

Element<Image> CurrencyIcon(ObjectArg parent, std::string_view name) {
    return Icon(parent, name, UIIconLibrary::IconOf(&UIIconLibrary::currencyIcon));
}

void ItemIcon(ObjectArg row, const Shop::ShopItem& item, Element<Text> nameCell) {
    // A row without a picture leaves the name cell where its caller placed it.
    if (!item.icon) return;
    Icon(row, "Icon", item.icon).Pin({0, 0.5f}, {14, 0}, {96, 96});
    nameCell.Offsets({108, 0}, {0, 0});
}

std::string ItemName(const Shop::ShopItem& item) {
    // The key is also passed as the fallback text. "Item" appears only when there is no key.
    return item.locKeyName.empty() ? "Item" : Locale().Get("Objects", item.locKeyName, item.locKeyName);
}

} // namespace Quillmere::Ui
