/*
 * Breaks circles and boxes into straight segments.
 */
#include "engine/scene/DebugShapes.h"

namespace Quillmere {

void DebugShapes::Circle(Vec2 centre, float radius, Color color) {
    constexpr int kSides = 32;
    const auto corner = [&](int side) {
        const float angle = 2 * kPi * static_cast<float>(side) / kSides;
        return centre + Vec2{std::cos(angle), std::sin(angle)} * radius;
    };
    // The last side ends at corner 32, a full turn, which closes the outline.
    for (int side = 0; side < kSides; ++side) Line(corner(side), corner(side + 1), color);
}

void DebugShapes::Box(const Rect& box, Color color) {
    // Joining each of these two corners to both `min` and `max` gives the four edges.
    for (const Vec2 corner : {box.At({0, 1}), box.At({1, 0})}) {
        Line(box.min, corner, color);
        Line(corner, box.max, color);
    }
}

} // namespace Quillmere
