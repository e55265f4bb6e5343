#pragma once

#include <gmock/gmock.h>

#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"
#include "engine/scene/DebugShapes.h"
#include "support/GameTest.h"

namespace Quillmere {

/// The engine on a small screen whose pixels a test can look at.
class DrawingTest : public EngineTest {
protected:
    static constexpr Vec2 kScreenSize{200, 400};

    DrawingTest() {
        options.runtime.screen.size = kScreenSize;
        Start();
    }

    /// Draws a frame with this in place of the interface; gives the number of draw calls.
    int Paint(const std::function<void(Painter&)>& paint) {
        driver->Draw();
        Local<Renderer>().DrawFrame({}, paint);
        return Local<Renderer>().DrawCalls();
    }

    static Color PixelAt(Vec2 point) { return Local<Renderer>().PixelAt(point); }
};

MATCHER_P(LooksLike, expected, "") {
    const Color error = arg - expected;
    return std::abs(error.r) + std::abs(error.g) + std::abs(error.b) < 0.06f;
}

} // namespace Quillmere
