#pragma once

#include <optional>

#include "engine/core/Color.h"
#include "engine/ui/UiRect.h"

namespace Quillmere {

/// The visible part of an interface element; an object has at most one. It starts white and takes touches.
class Graphic : public Component {
public:
    /// Copies of the graphic behind it, shifted towards each corner.
    struct Outline {
        Color color{0, 0, 0, 0.5f};
        Vec2 distance{1, 1};
    };

    Color color;
    bool takesTouches = true;
    std::optional<Outline> outline;

    UiRect& Placement() const;

    void Describe(Schema& schema) override;
};

} // namespace Quillmere
