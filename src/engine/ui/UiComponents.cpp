#include "engine/ui/UiComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Ui.h"

namespace Quillmere {

void RegisterUiComponents(ComponentRegistry& registry) {
    registry.Add<UiRect, Canvas, CanvasGroup, Image, RawImage, Text, Button>();
}

} // namespace Quillmere
