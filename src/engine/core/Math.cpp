#include "engine/core/Math.h"

#include <algorithm>

namespace Quillmere {

bool Approximately(float a, float b) {
    return std::abs(a - b) <= 1e-6f * std::max({std::abs(a), std::abs(b), 1e-3f});
}

Vec2 Vec2::Normalized() const {
    constexpr float kShortest = 0.00001f;
    const float length = Length();
    return length > kShortest ? *this / length : Vec2{};
}

Rect Rect::Intersection(const Rect& other) const {
    return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
            {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
}

Rect Rect::Union(const Rect& other) const {
    return {{std::min(min.x, other.min.x), std::min(min.y, other.min.y)},
            {std::max(max.x, other.max.x), std::max(max.y, other.max.y)}};
}

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float cos = std::cos(degrees * kRadiansPerDegree);
    const float sin = std::sin(degrees * kRadiansPerDegree);
    return {Vec2{cos, sin} * scale.x, Vec2{-sin, cos} * scale.y, position};
}

Rect Affine::Apply(const Rect& rect) const {
    const Vec2 across = xAxis * rect.Width();
    const Vec2 up = yAxis * rect.Height();
    const Vec2 first = Apply(rect.min);
    Rect bounds{first, first};
    for (const Vec2 corner : {first + across, first + up, Apply(rect.max)}) bounds = bounds.Union({corner, corner});
    return bounds;
}

Affine Affine::Inverse() const {
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (determinant == 0) return {{}, {}, {}};
    Affine inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
    inverse.origin = -inverse.ApplyToDirection(origin);
    return inverse;
}

} // namespace Quillmere
