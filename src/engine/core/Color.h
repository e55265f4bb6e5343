/*
 * A plain colour value with channel-by-channel arithmetic that works at compile time, and a set of
 * named constants.
 */
#pragma once

namespace Quillmere {

/// Red, green, blue and opacity from 0 to 1, not premultiplied.
struct Color {
    // The default is opaque white, which leaves a colour multiplied by it unchanged.
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    // None of the operators clamps, and all of them include the opacity. That lets `a + (b - a) *
    // t` blend two colours: from 1 to 0 at 0.5, a channel passes through -0.5 and ends at 0.5.
    friend constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
    friend constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
    friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    // Fades the opacity along with the channels; follow it with `WithAlpha` to dim a colour only.
    friend constexpr Color operator*(Color x, float f) { return {x.r * f, x.g * f, x.b * f, x.a * f}; }
    friend constexpr bool operator==(Color, Color) = default;
};

namespace Colors {
inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};
inline constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color kRed{1, 0, 0, 1};
inline constexpr Color kGreen{0, 1, 0, 1};
inline constexpr Color kBlue{0, 0, 1, 1};
inline constexpr Color kYellow{1, 0.92156863f, 0.015686275f, 1};
inline constexpr Color kCyan{0, 1, 1, 1};
inline constexpr Color kMagenta{1, 0, 1, 1};
} // namespace Colors

} // namespace Quillmere
