#pragma once

#include "game/foundation/ui/OptionsPanelBuilder.h"

namespace Quillmere::UI::Menu::OptionsPanelBuilder {

/// Makes the elements of a new, hidden options panel, which do nothing yet.
Ref<SceneObject> LayOut(ObjectArg parent, const Settings& settings);

} // namespace Quillmere::UI::Menu::OptionsPanelBuilder
