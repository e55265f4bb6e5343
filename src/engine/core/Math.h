#pragma once

#include <cmath>

namespace Quillmere {

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kRadiansPerDegree = kPi / 180;

template <class T>
constexpr T Clamp(T value, T low, T high) {
    return value < low ? low : (high < value ? high : value);
}

/// Limits a value to [0, 1]; NaN gives 0.
constexpr float Clamp01(float value) {
    return value > 0 ? (value < 1 ? value : 1) : 0;
}

/// Blends numbers, vectors or colours. `t` is limited to [0, 1].
template <class T>
constexpr T Lerp(T from, T to, float t) {
    return from + (to - from) * Clamp01(t);
}

/// Where `value` lies between `from` (0) and `to` (1), limited to [0, 1].
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// Changes `value` by at most `step`, landing on `target` when that is within reach.
constexpr float MoveTowards(float value, float target, float step) {
    return value < target ? (value + step < target ? value + step : target)
                          : (value - step > target ? value - step : target);
}

/// Equality within single-precision tolerance.
bool Approximately(float a, float b);

/// A point or a direction. y is up everywhere: in the world, on a canvas and on the screen.
struct Vec2 {
    float x = 0;
    float y = 0;

    float Length() const { return std::sqrt(x * x + y * y); }
    /// The unit vector, or zero for a vector too short to have a direction.
    Vec2 Normalized() const;

    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float factor) { return {a.x * factor, a.y * factor}; }
    friend constexpr Vec2 operator/(Vec2 a, float divisor) { return {a.x / divisor, a.y / divisor}; }
    friend constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr Vec2 operator/(Vec2 a, Vec2 b) { return {a.x / b.x, a.y / b.y}; }
    friend constexpr bool operator==(Vec2, Vec2) = default;
};

constexpr float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

inline float Distance(Vec2 a, Vec2 b) {
    return (a - b).Length();
}

/// An axis-aligned rectangle, from its lower left to its upper right corner.
struct Rect {
    Vec2 min;
    Vec2 max;

    static constexpr Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2, centre + size / 2}; }

    constexpr float Width() const { return max.x - min.x; }
    constexpr float Height() const { return max.y - min.y; }
    constexpr Vec2 Size() const { return max - min; }
    constexpr Vec2 Centre() const { return (min + max) / 2; }
    /// The point at fractions of the width and the height.
    constexpr Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
    constexpr bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    constexpr bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    /// The common area; empty when there is none.
    Rect Intersection(const Rect& other) const;
    Rect Union(const Rect& other) const;

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

inline constexpr Rect kUnitRect{{0, 0}, {1, 1}};

/// Maps points from one space to another: scale, then rotation, then translation.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    static Affine From(Vec2 position, float degrees, Vec2 scale);

    constexpr Vec2 Apply(Vec2 point) const { return origin + ApplyToDirection(point); }
    constexpr Vec2 ApplyToDirection(Vec2 direction) const { return xAxis * direction.x + yAxis * direction.y; }
    /// The smallest axis-aligned rectangle around the mapped one.
    Rect Apply(const Rect& rect) const;
    /// The way back; a flattened space maps everything to the origin.
    Affine Inverse() const;

    /// `(outer * inner).Apply(p)` is `outer.Apply(inner.Apply(p))`.
    friend constexpr Affine operator*(const Affine& outer, const Affine& inner) {
        return {outer.ApplyToDirection(inner.xAxis), outer.ApplyToDirection(inner.yAxis), outer.Apply(inner.origin)};
    }
};

} // namespace Quillmere
