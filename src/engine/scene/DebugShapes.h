#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace Quillmere {

/// Outlines in world space that components draw for the debug overlay.
class DebugShapes {
public:
    struct Segment {
        Vec2 from;
        Vec2 to;
        Color color;
    };

    void Line(Vec2 from, Vec2 to, Color color) { _segments.push_back({from, to, color}); }
    void Circle(Vec2 centre, float radius, Color color);
    void Box(const Rect& box, Color color);

    const std::vector<Segment>& Segments() const { return _segments; }

private:
    std::vector<Segment> _segments;
};

} // namespace Quillmere
