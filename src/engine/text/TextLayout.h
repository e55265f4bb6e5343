#pragma once

#include <string_view>

#include "engine/text/TextStyle.h"

namespace Quillmere {

class Painter;

/// The glyphs of a plain UTF-8 text, placed in a box that reaches from (0, 0) to its size. Setting it again reuses its
/// memory.
class TextLayout {
public:
    void Set(std::string_view text, const TextStyle& style, Vec2 boxSize);
    /// The room that a text needs at its full size, when it may be at most `maxWidth` wide.
    static Vec2 Measure(std::string_view text, const TextStyle& style, float maxWidth);

    /// What the glyphs cover; empty for a blank text.
    Rect Ink() const;
    /// A thin upright rectangle after the last character.
    Rect Caret() const;

    /// Draws with the box's lower left corner at `origin`.
    void Draw(Painter& painter, Vec2 origin, const TextPaint& paint) const;
};

} // namespace Quillmere
