#pragma once

#include <memory>
#include <optional>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/Names.h"

namespace Quillmere {

class Font;

enum class Align { TopLeft, Top, TopRight, Left, Centre, Right, BottomLeft, Bottom, BottomRight };
constexpr auto EnumNames(Align) {
    return std::array{"TopLeft", "Top", "TopRight", "Left", "Centre", "Right", "BottomLeft", "Bottom", "BottomRight"};
}

/// Where an alignment lies in a rectangle, from (0, 0) at the bottom left to (1, 1).
constexpr Vec2 FractionOf(Align align) {
    const int column = static_cast<int>(align) % 3;
    const int row = static_cast<int>(align) / 3;
    return {static_cast<float>(column) / 2, 1 - static_cast<float>(row) / 2};
}

/// What becomes of a text that does not fit its rectangle.
enum class Overflow {
    Spill,    ///< it is drawn beyond the rectangle
    Ellipsis, ///< it is cut, and ends in "…"
    Shrink,   ///< it is set smaller, down to half its size
};
constexpr auto EnumNames(Overflow) {
    return std::array{"Spill", "Ellipsis", "Shrink"};
}

/// Everything that decides where the glyphs of a text go.
struct TextStyle {
    /// Null is the default font.
    std::shared_ptr<Font> font;
    /// The height of an em.
    float size = 36;
    Align align = Align::TopLeft;
    bool bold = false;
    /// Breaks lines between words, and inside a word only when it is wider than the rectangle.
    bool wraps = true;
    Overflow overflow = Overflow::Spill;
    /// Extra room, in hundredths of an em.
    float characterSpacing = 0;
    float lineSpacing = 0;

    bool operator==(const TextStyle&) const = default;
};

/// A soft copy of a text behind it.
struct Underlay {
    Color color{0, 0, 0, 0.9f};
    /// In tenths of an em.
    Vec2 offset{0, -0.5f};
    float softness = 0.35f;
};

/// How laid-out glyphs are coloured.
struct TextPaint {
    Color color;
    std::optional<Underlay> underlay;
};

} // namespace Quillmere
