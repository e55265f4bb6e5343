/*
 * Wraps the kit's label and text button in single calls that also set the anchors, and collects a
 * button's parts so that callers need not search for them.
 */
#include "game/foundation/ui/UIElementFactory.h"

namespace Quillmere::UIElementFactory {

Ref<Text> CreateText(ObjectArg parent, std::string_view name, std::string_view initialText, float fontSize, Align align,
                     Vec2 anchorMin, Vec2 anchorMax) {
    return Ui::Label(parent, name, initialText).Size(fontSize).Aligned(align).Anchors(anchorMin, anchorMax);
}

ButtonParts CreateButton(ObjectArg parent, std::string_view name, std::string_view label, Vec2 anchorMin,
                         Vec2 anchorMax, const Ui::ButtonStyle& style) {
    const auto button = Ui::TextButton(parent, name, label, style).Anchors(anchorMin, anchorMax);
    // The border is looked up by its child name. Without such a child only that part is null.
    const Ref<SceneObject> border = button.Object().FindChild("Border");
    return {&button.Object(), button, button->Get<Image>(), Ui::LabelOf(button),
            border ? border->Get<Image>() : nullptr};
}

} // namespace Quillmere::UIElementFactory
