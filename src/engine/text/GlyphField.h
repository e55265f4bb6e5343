#pragma once

// How the distance fields of glyphs are encoded: what the baking program writes and texts are drawn from.

namespace Quillmere::GlyphField {

/// The value on a glyph's edge. Values rise inwards, from 0 to 1.
inline constexpr float kEdge = 0.5f;
/// How far a field reaches to either side of the edge.
inline constexpr float kReachEms = 0.2f;
inline constexpr float kValuePerEm = kEdge / kReachEms;

} // namespace Quillmere::GlyphField
