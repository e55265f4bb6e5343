#pragma once

#include "engine/scene/SceneObject.h"

namespace Quillmere {
class Button;
class Text;
class UIIconLibrary;
} // namespace Quillmere

/// The choice between Spanish and English on a first run. A choice is stored and applied, and hides the page.
namespace Quillmere::UI::Menu::LanguageSelectorModalBuilder {

struct Refs {
    Ref<SceneObject> panel;
    Ref<Button> esButton;
    Ref<Button> enButton;
    Ref<Text> titleText;
};

/// A hidden page, or nothing without a parent. The flags come from the library, which may be absent.
Refs Build(ObjectArg parent, Ref<UIIconLibrary> iconLibrary);

} // namespace Quillmere::UI::Menu::LanguageSelectorModalBuilder
