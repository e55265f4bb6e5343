#pragma once

#include "engine/scene/Component.h"

namespace Quillmere {

/// Cuts everything below its element to the element's rectangle, for drawing and for touches.
class Mask : public Component {
public:
    /// Whether the element's own graphic is drawn; it takes touches either way.
    bool showsGraphic = true;
};

} // namespace Quillmere
