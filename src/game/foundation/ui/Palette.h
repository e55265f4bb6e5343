#pragma once

#include "engine/core/Color.h"

/// The colours of the screens, which are those of the art.
namespace Quillmere::Palette {

/// An opaque colour, written as in the sprites: 0xrrggbb.
consteval Color Hex(unsigned rgb) {
    const auto channel = [rgb](unsigned shift) { return static_cast<float>((rgb >> shift) & 0xffU) / 0xff; };
    return {channel(16), channel(8), channel(0), 1};
}

inline constexpr Color kOutline = Hex(0x22283a);
inline constexpr Color kRed = Hex(0xe8504a);
inline constexpr Color kAmber = Hex(0xffc233);
inline constexpr Color kGreen = Hex(0x3ec46d);
inline constexpr Color kBlue = Hex(0x3d8bf2);
inline constexpr Color kCream = Hex(0xfff4d6);

/// A card sunk into a board.
inline constexpr Color kCard = kOutline;
/// Rows on a card: an ordinary one, every second one of a striped list, and the one that concerns the player.
inline constexpr Color kRow = Hex(0x3a4976);
inline constexpr Color kStripe = Hex(0x2f3b60);
inline constexpr Color kOwnRow = Hex(0xc48a1a);
/// A button that plays second fiddle, and one that cannot be used.
inline constexpr Color kSlate = Hex(0x6479b0);
inline constexpr Color kUnavailable = Hex(0x4b5369);
inline constexpr Color kMutedText = Hex(0xaab4d0);

} // namespace Quillmere::Palette
