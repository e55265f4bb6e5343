#pragma once

#include <functional>
#include <memory>

#include "engine/core/Color.h"

namespace Quillmere {

/// A picture. It reaches the graphics device when it is first drawn, so a run that never draws needs none.
class Texture {
public:
    /// A picture made in code; `pixelAt` takes the column, and the row from the bottom.
    static std::shared_ptr<Texture> Generate(int width, int height, const std::function<Color(int x, int y)>& pixelAt);
    /// A picture that a camera draws into.
    static std::shared_ptr<Texture> CreateTarget(int width, int height);
    /// How many exist in this run.
    static int LiveCount();

    int Width() const { return _width; }
    int Height() const { return _height; }
    /// A pixel of a generated picture.
    Color PixelAt(int x, int y) const;

private:
    int _width = 0;
    int _height = 0;
};

} // namespace Quillmere
