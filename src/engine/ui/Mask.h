#pragma once

#include "engine/ui/UiRect.h"

namespace Quillmere {

/// Cuts everything below its element to the element's rectangle, for drawing and for touches.
class Mask : public UiComponent {
public:
    /// Whether the element's own graphic is drawn; it takes touches either way.
    bool showsGraphic = true;
};

} // namespace Quillmere
