#pragma once

#include <optional>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/UiRect.h"

namespace Quillmere {

/// An element met on a walk down a canvas, with what it inherits from those above it.
struct PlacedElement {
    UiRect* rect = nullptr;
    const Canvas* canvas = nullptr;
    Vec2 size;
    /// From the element's own space to the one that the walk began in, which is also that of `clip`.
    Affine transform;
    std::optional<Rect> clip{};
    float alpha = 1;
    bool interactable = true;
    bool takesTouches = true;

    /// A canvas's root, on the screen.
    static PlacedElement RootOf(const Canvas& canvas);

    Rect Bounds() const { return transform.Apply(Rect{{}, size}); }
    /// What its graphic covers in its own space: more than the element, for a backdrop at the edge of the safe area.
    Rect GraphicArea() const;
    bool IsMaskedOut() const { return clip && clip->Intersection(Bounds()).IsEmpty(); }
    void Paint(Painter& painter) const;
};

/// Calls `visit` for an element and the shown ones below it, in drawing order. It must not change the hierarchy.
template <class Visit>
void WalkElements(PlacedElement element, Visit&& visit) {
    const UiRect::Parts& parts = element.rect->GetParts();
    if (parts.group) {
        element.alpha *= Clamp01(parts.group->alpha);
        element.interactable = element.interactable && parts.group->interactable;
        element.takesTouches = element.takesTouches && parts.group->takesTouches;
    }
    visit(element);
    if (parts.mask) element.clip = element.Bounds().Intersection(element.clip.value_or(element.Bounds()));

    for (UiRect* rect : parts.children) {
        PlacedElement child = element;
        child.rect = rect;
        child.size = rect->SizeIn(element.size);
        child.transform = element.transform * rect->ToParent(element.size);
        WalkElements(child, visit);
    }
}

} // namespace Quillmere
