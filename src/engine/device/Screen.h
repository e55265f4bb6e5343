#pragma once

#include "engine/core/Math.h"

namespace Quillmere {

/// The surface that the game draws on, in pixels from the bottom left.
struct ScreenState {
    Vec2 size{1080, 1920};
    /// What cut-outs and system bars cover.
    float topInset = 0;
    float bottomInset = 0;
    /// Keeps a phone upright. It is read when the window opens.
    bool portraitOnly = false;

    Rect Bounds() const { return {{}, size}; }
    Rect SafeArea() const { return {{0, bottomInset}, {size.x, size.y - topInset}}; }
};

ScreenState& Screen();

} // namespace Quillmere
