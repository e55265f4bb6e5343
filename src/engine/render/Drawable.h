#pragma once

#include "engine/core/Names.h"
#include "engine/scene/Component.h"

namespace Quillmere {

class Painter;

/// From back to front.
enum class SortingLayer { Background, Default, Vehicles, Foreground };
constexpr auto EnumNames(SortingLayer) {
    return std::array{"Background", "Default", "Vehicles", "Foreground"};
}

/// Something that cameras draw while it is running: by sorting layer, then by order, then oldest first.
class Drawable : public Component {
public:
    SortingLayer sortingLayer = SortingLayer::Default;
    int sortingOrder = 0;
    /// Gives its own light, so colour grading leaves it alone.
    bool emissive = false;

    /// Draws in the object's local space, which is the painter's transform.
    virtual void Draw(Painter& painter) = 0;

    void Describe(Schema& schema) override;
};

} // namespace Quillmere
