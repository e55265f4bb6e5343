#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"

namespace Quillmere {

class AspectFitter;
class Button;
class Canvas;
class CanvasGroup;
class Graphic;
class LayoutElement;
class LayoutGroup;
class Mask;
class SizeFitter;

/// Places an interface element in its parent's rectangle. The anchors are fractions of the parent; the element is
/// `SizeDelta` larger than the box between them, and its pivot lies `AnchoredPosition` from the same point of that box.
/// A new one is 100 by 100 at its parent's centre. The object's `localScale` scales it about its pivot.
class UiRect : public Component {
public:
    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    Vec2 Pivot() const { return _pivot; }
    Vec2 AnchoredPosition() const { return _position; }
    Vec2 SizeDelta() const { return _sizeDelta; }

    /// Each of these leaves the other values as they are.
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 pivot) { _pivot = pivot; }
    void SetAnchoredPosition(Vec2 position) { _position = position; }
    void SetSizeDelta(Vec2 size) { _sizeDelta = size; }
    /// Sets position and size from the corners' distances to their anchors; an inset is (+, +) and (-, -).
    void SetOffsets(Vec2 lowerLeft, Vec2 upperRight);
    /// Moves the pivot to a point of the screen.
    void PlaceAtScreenPoint(Vec2 pixels);

    /// These lay out first whatever has changed, also on a hidden element.
    Vec2 Size();
    Rect ScreenRect();

    void Describe(Schema& schema) override;

    // For the toolkit. These take the layout as it stands.

    /// The element's other components and its neighbours, looked up once after each change.
    struct Parts {
        UiRect* parent = nullptr;
        /// Those that are switched on.
        std::vector<UiRect*> children;
        /// Only on the root of a tree.
        Canvas* canvas = nullptr;
        Graphic* graphic = nullptr;
        Button* button = nullptr;
        CanvasGroup* group = nullptr;
        Mask* mask = nullptr;
        LayoutGroup* layout = nullptr;
        LayoutElement* element = nullptr;
        SizeFitter* fitter = nullptr;
        AspectFitter* aspect = nullptr;
    };
    const Parts& GetParts();
    Vec2 CurrentSize();
    Vec2 SizeIn(Vec2 parentSize) const { return parentSize * (_anchorMax - _anchorMin) + _sizeDelta; }
    /// From the element's own space, whose origin is its lower left corner, to its parent's.
    Affine ToParent(Vec2 parentSize) const;
    Affine ToScreen();
    /// Stands for everything that the last layout from this element down depended on.
    std::uint64_t layoutFingerprint = 0;

private:
    void OnHierarchyChanged() override;
    void LayOutWithAncestors();

    Vec2 _anchorMin{0.5f, 0.5f};
    Vec2 _anchorMax{0.5f, 0.5f};
    Vec2 _pivot{0.5f, 0.5f};
    Vec2 _position;
    Vec2 _sizeDelta{100, 100};
    Parts _parts;
    bool _partsStale = true;
    bool _isNew = true;
};

/// A component of an interface element. It gives its object a `UiRect` when that is missing.
class UiComponent : public Component {
public:
    UiRect& Placement() const { return *GetOrAdd<UiRect>(); }

private:
    void OnHierarchyChanged() override { Placement(); }
};

} // namespace Quillmere
