#pragma once

#include <optional>

#include "engine/core/Color.h"
#include "engine/ui/UiRect.h"

namespace Quillmere {

class Painter;

/// The visible part of an interface element; an object has at most one. It starts white and takes touches.
class Graphic : public UiComponent {
public:
    /// Copies of the graphic behind it, shifted towards each corner.
    struct Outline {
        Color color{0, 0, 0, 0.5f};
        Vec2 distance{1, 1};
    };

    Color color;
    bool takesTouches = true;
    std::optional<Outline> outline;

    // For the toolkit.

    virtual void Paint(Painter& painter, const Rect& area, Color tint) = 0;
    /// The room that it asks of a layout when it may be so wide.
    virtual Vec2 NaturalSize(float /*maxWidth*/) { return {}; }
    /// Changes whenever its natural size may have.
    virtual int Revision() { return 0; }
    /// Whether it may reach beyond the safe area; see `Canvas::fitsSafeArea`.
    virtual bool IsBackdrop() const { return false; }

    void Describe(Schema& schema) override;
};

} // namespace Quillmere
