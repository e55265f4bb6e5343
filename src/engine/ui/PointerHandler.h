#pragma once

#include "engine/core/Math.h"

namespace Quillmere {

struct PointerEvent {
    int touchId = 0;
    /// Screen pixels.
    Vec2 position;
};

/// A component implements this to hear of touches on its element or below it. A press goes to the nearest object with a
/// handler, from the graphic that was hit upwards, and to every handler on that object; so does the rest of that touch.
class PointerHandler {
public:
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    /// The touch ended, wherever it was, or a scroll view took it over.
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    /// The touch slid off the element.
    virtual void OnPointerExit(const PointerEvent& /*event*/) {}
    /// After `OnPointerUp`, when the touch was released on the element.
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}

protected:
    ~PointerHandler() = default;
};

} // namespace Quillmere
