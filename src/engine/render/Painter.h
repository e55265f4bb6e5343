#pragma once

#include <memory>
#include <optional>

#include "engine/core/Color.h"
#include "engine/render/Sprite.h"

namespace Quillmere {

class Material;

/// Collects quads, in drawing order, into as few draw calls as it can. Rectangles are in the space of `transform`.
class Painter {
public:
    /// To the world inside a camera's pass, and to screen pixels in the overlay pass.
    Affine transform;
    /// Cuts off what lies outside a rectangle in the space that `transform` leads to. It never splits a batch.
    std::optional<Rect> clip;

    void Fill(const Rect& area, Color color);
    /// Stretches `part` of a sprite, given in fractions of it, over an area.
    void Draw(const Sprite& sprite, const Rect& area, Color color, const Rect& part = kUnitRect,
              const Material* material = nullptr);
    /// Stretches only the middle of a sprite, keeping its border at its own size.
    void DrawSliced(const Sprite& sprite, const Rect& area, Color color);
    void Draw(const std::shared_ptr<Texture>& texture, const Rect& area, Color color);
};

} // namespace Quillmere
