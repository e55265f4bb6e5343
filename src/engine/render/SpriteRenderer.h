#pragma once

#include <memory>

#include "engine/core/Color.h"
#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"

namespace Quillmere {

class Material;

/// Shows a sprite in the world.
class SpriteRenderer : public Drawable {
public:
    Sprite sprite;
    Color color;
    bool flipX = false;
    /// Null draws the sprite plainly. A light has no body to work on, so an `emissive` sprite is always drawn plainly.
    std::shared_ptr<Material> material;

    /// The box around the sprite in the world; a point without a sprite.
    Rect Bounds() const;

    void Draw(Painter& painter) override;
    void Describe(Schema& schema) override;
};

} // namespace Quillmere
