#pragma once

#include <string_view>

#include "game/foundation/ui/Kit.h"

/// Makes and places a text or a standard button in one call, for callers that need hold of a button's parts.
namespace Quillmere::UIElementFactory {

struct ButtonParts {
    Ref<SceneObject> root;
    Ref<Button> button;
    Ref<Image> background;
    Ref<Text> text;
    /// Absent when the style has none.
    Ref<Image> border;
};

Ref<Text> CreateText(ObjectArg parent, std::string_view name, std::string_view initialText, float fontSize, Align align,
                     Vec2 anchorMin, Vec2 anchorMax);
ButtonParts CreateButton(ObjectArg parent, std::string_view name, std::string_view label, Vec2 anchorMin,
                         Vec2 anchorMax, const Ui::ButtonStyle& style = {});

} // namespace Quillmere::UIElementFactory
