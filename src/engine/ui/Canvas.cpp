/*
 * Works out how many pixels a canvas unit takes, and draws world canvases by walking their
 * elements.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/device/Screen.h"
#include "engine/render/Painter.h"
#include "engine/scene/Schema.h"
#include "engine/ui/ElementWalk.h"

namespace Quillmere {

float Canvas::Scale() const {
    constexpr float kSmallest = 1e-4f;
    if (mode == Mode::World || scaling == Scaling::Pixels) return 1;
    // An area of 1080 by 2400 against 1080 by 1920 gives ratios of 1 and 1.25: Expand takes 1, and
    // Match at 0.5 about 1.118.
    const Vec2 ratio = Area().Size() / referenceSize;
    const float scale = scaling == Scaling::Expand ? std::min(ratio.x, ratio.y)
                                                   : std::pow(ratio.x, 1 - match) * std::pow(ratio.y, match);
    return std::max(kSmallest, scale);
}

Rect Canvas::Area() const {
    return fitsSafeArea ? Screen().SafeArea() : Screen().Bounds();
}

void Canvas::Draw(Painter& painter) {
    if (mode != Mode::World) return;
    PlacedElement root = PlacedElement::RootOf(*this);
    // Puts the root's pivot at the object's origin. The painter's transform is read before the
    // walk because Paint overwrites it.
    root.transform = painter.transform * Affine{.origin = -root.size * root.rect->Pivot()};
    WalkElements(root, [&](const PlacedElement& element) { element.Paint(painter); });
}

void Canvas::Describe(Schema& schema) {
    Drawable::Describe(schema);
    schema.Field("mode", mode).Field("scaling", scaling).Field("referenceSize", referenceSize).Field("match", match);
    schema.Field("fitsSafeArea", fitsSafeArea);
}

void Canvas::OnHierarchyChanged() {
    GetOrAdd<UiRect>();
}

} // namespace Quillmere
