#pragma once

#include "engine/render/Drawable.h"

namespace Quillmere {

/// The root of a tree of interface elements. Screen canvases are drawn over the world, and hit, by `sortingOrder`; a
/// world canvas is drawn by cameras like a sprite, at its object's position and scale, and takes no touches.
class Canvas : public Drawable {
public:
    enum class Mode { Screen, World };
    friend constexpr auto EnumNames(Mode) { return std::array{"Screen", "World"}; }

    enum class Scaling {
        Pixels, ///< one unit is one pixel
        Match,  ///< follows the screen's width (`match` 0), its height (1) or a blend of the two
        Expand, ///< never narrower or shorter than the reference size
    };
    friend constexpr auto EnumNames(Scaling) { return std::array{"Pixels", "Match", "Expand"}; }

    Mode mode = Mode::Screen;
    Scaling scaling = Scaling::Pixels;
    Vec2 referenceSize{1080, 1920};
    float match = 0;
    /// Lays the elements out inside the safe area. Backdrops (plain or covering images) that reach its edge are still
    /// drawn, and hit, up to the edge of the screen.
    bool fitsSafeArea = true;

    /// Pixels to one unit.
    float Scale() const;
    /// The pixels that a screen canvas covers.
    Rect Area() const;

    void Draw(Painter& painter) override;
    void Describe(Schema& schema) override;

private:
    void OnHierarchyChanged() override;
};

} // namespace Quillmere
