#include "game/menu/common/ListKit.h"

#include "game/foundation/ui/UIIconLibrary.h"
#include "game/progression/shop/ShopCatalog.h"

namespace Quillmere::Ui {

namespace {

constexpr Color kAvailableFace{0.13f, 0.55f, 0.22f, 1};
constexpr Color kUnavailableFace{0.2f, 0.2f, 0.2f, 1};
constexpr Color kActiveTabFace{1, 1, 1, 0.22f};
constexpr Color kMutedText{0.8f, 0.8f, 0.8f, 1};

} // namespace

Element<Image> ListRow(ObjectArg content, std::string_view name, float height, float alpha) {
    return Panel(content, name, Colors::kWhite.WithAlpha(alpha))
        .Sizes({.minHeight = height, .preferredHeight = height});
}

Element<Text> Cell(ObjectArg row, std::string_view name, float fontSize, Align align) {
    return Label(row, name).Size(fontSize).Aligned(align).ShrinkToFit().Shadowed();
}

void ClearRows(ObjectArg content, ObjectArg kept) {
    for (SceneObject* child : std::vector(content->Children())) {
        if (child != kept.Get()) child->Destroy();
    }
}

Element<Button> RowButton(ObjectArg row, std::string_view name, LocalizedText label) {
    return TextButton(row, name, std::move(label), {.fontSize = 44, .face = kAvailableFace, .border = std::nullopt});
}

void SetAvailable(Ref<Button> button, bool available) {
    button->interactable = available;
    button->Get<Image>()->color = available ? kAvailableFace : kUnavailableFace;
    LabelOf(button).Tint(available ? Colors::kWhite : kMutedText);
}

void Wire(Ref<Button> button, const Owner& owner, std::function<void()> handler) {
    if (!button) return;
    button->onClick.Clear();
    button->onClick.Connect(owner, std::move(handler));
}

void HighlightTab(Ref<Button> tab, bool active, Color restingFace) {
    if (!tab) return;
    tab->Get<Image>()->color = active ? kActiveTabFace : restingFace;
    LabelOf(tab).Tint(active ? Colors::kWhite : kMutedText)->style.bold = active;
}

Element<Image> CurrencyIcon(ObjectArg parent, std::string_view name) {
    return Icon(parent, name, UIIconLibrary::IconOf(&UIIconLibrary::currencyIcon));
}

std::string ItemName(const Shop::ShopItem& item) {
    return item.locKeyName.empty() ? "Item" : Locale().Get("Objects", item.locKeyName, item.locKeyName);
}

} // namespace Quillmere::Ui
