#pragma once

#include <optional>

#include "engine/core/Color.h"
#include "engine/render/Sprite.h"

namespace Quillmere {

/// What drawing needs to know of a sprite.
struct Sprite::Data {
    std::string name;
    std::shared_ptr<Texture> texture;
    /// One channel, laid out like `texture`: 1 on the sprite's solid part, falling to 0 across its transparent margin.
    /// Null for a picture made in code.
    std::shared_ptr<Texture> silhouette;
    Rect uv = kUnitRect;
    Rect bounds;
    /// In pixels of the SVG: its size, the widths of its left and bottom borders, and those of the right and top ones.
    Vec2 authoredSize{1, 1};
    Vec2 lowBorder;
    Vec2 highBorder;
    /// The colour of what lies within the borders, when that is the same all over.
    std::optional<Color> plainMiddle;
    /// Nothing shows through any of its pixels.
    bool opaque = false;
};

} // namespace Quillmere
