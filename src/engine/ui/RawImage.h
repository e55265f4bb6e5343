#pragma once

#include <memory>

#include "engine/ui/Graphic.h"

namespace Quillmere {

class Texture;

/// Shows a whole texture, such as a camera's target.
class RawImage : public Graphic {
public:
    std::shared_ptr<Texture> texture;

    void Paint(Painter& painter, const Rect& area, Color tint) override;
};

} // namespace Quillmere
