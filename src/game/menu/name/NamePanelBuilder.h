#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"

namespace Quillmere {
class Button;
class Text;
class TextField;
} // namespace Quillmere

/// The dialog that asks for the name shown on the leaderboard.
namespace Quillmere::UI::Menu::NamePanelBuilder {

struct Refs {
    Ref<SceneObject> panel;
    Ref<TextField> input;
    Ref<Button> saveButton;
    Ref<Button> closeButton;
    Ref<Text> titleText;
    Ref<Text> placeholderText;
};

/// A hidden dialog. Its close icon works by itself; the save button is for the caller to wire.
Refs Build(ObjectArg parent, Sprite closeIconOverride = {});

} // namespace Quillmere::UI::Menu::NamePanelBuilder
