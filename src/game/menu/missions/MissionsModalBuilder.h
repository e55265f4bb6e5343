#pragma once

#include "engine/scene/SceneObject.h"

namespace Quillmere {
class Button;
class UiRect;
} // namespace Quillmere

/// The page around the list of missions, which lies at "ContentRoot/MissionsPanel".
namespace Quillmere::UI::Menu::MissionsModalBuilder {

struct Refs {
    Ref<SceneObject> panel;
    Ref<Button> closeButton;
    Ref<UiRect> content;
};

/// Leaves it hidden.
Refs Build(ObjectArg parent);

} // namespace Quillmere::UI::Menu::MissionsModalBuilder
