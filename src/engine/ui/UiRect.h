#pragma once

#include "engine/scene/Component.h"

namespace Quillmere {

/// Places an interface element in its parent's rectangle. The anchors are fractions of the parent; the element is
/// `SizeDelta` larger than the box between them, and its pivot lies `AnchoredPosition` from the same point of that box.
/// A new one is 100 by 100 at its parent's centre. The object's `localScale` scales it about its pivot.
///
/// Every other interface component adds one to its object when it is missing.
class UiRect : public Component {
public:
    Vec2 AnchorMin() const;
    Vec2 AnchorMax() const;
    Vec2 Pivot() const;
    Vec2 AnchoredPosition() const;
    Vec2 SizeDelta() const;

    /// Each of these leaves the other values as they are.
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 pivot);
    void SetAnchoredPosition(Vec2 position);
    void SetSizeDelta(Vec2 size);
    /// Sets position and size from the corners' distances to their anchors; an inset is (+, +) and (-, -).
    void SetOffsets(Vec2 lowerLeft, Vec2 upperRight);
    /// Moves the pivot to a point of the screen.
    void PlaceAtScreenPoint(Vec2 pixels);

    /// These lay out first whatever has changed, also on a hidden element.
    Vec2 Size();
    Rect ScreenRect();

    void Describe(Schema& schema) override;
};

} // namespace Quillmere
