#pragma once

#include "engine/scene/Ref.h"

namespace Quillmere {

class Button;

/// Enables or disables a pass or report button, if there is one. A disabled one is faded, and its label more so.
void SetButtonInteractable(Ref<Button> button, bool interactable);

} // namespace Quillmere
