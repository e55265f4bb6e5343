#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace Quillmere {

class DebugShapes;
class Painter;

/// Draws frames with OpenGL ES 3.0 into the default framebuffer of the context that is current, at the screen's size.
class Renderer {
public:
    /// Throws when the context cannot run our shaders.
    Renderer();
    ~Renderer();

    /// Draws every camera, then the debug shapes, then whatever `drawOverlay` paints in screen pixels.
    void DrawFrame(const DebugShapes& shapes, const std::function<void(Painter&)>& drawOverlay);
    /// Of the last frame.
    int DrawCalls() const;
    /// Waits until the device has drawn everything.
    void Finish();
    /// The colour of the last frame at a point of the screen.
    Color PixelAt(Vec2 point);
    /// Writes the last frame as a PNG. Throws when that fails.
    void SaveScreenshot(const std::string& path);

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

} // namespace Quillmere
