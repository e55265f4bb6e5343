#pragma once

#include <string_view>

#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"

namespace Quillmere {
class Button;
class Text;
} // namespace Quillmere

/// The "how to play" panel of the main menu and the pause menu.
namespace Quillmere::UI::Menu::InstructionsPanelBuilder {

inline constexpr std::string_view kFallbackText =
    "- Toca un vehículo para inspeccionarlo\n- Verde: dejar pasar\n- Rojo: denunciar";

struct Refs {
    Ref<SceneObject> panel;
    Ref<Button> closeButton;
    Ref<Text> instructionsText;
};

/// A hidden panel, which its close button hides again. The given text shows when the table has none.
Refs Build(ObjectArg parent, std::string_view instructionsText = kFallbackText, Sprite closeIcon = {});

} // namespace Quillmere::UI::Menu::InstructionsPanelBuilder
