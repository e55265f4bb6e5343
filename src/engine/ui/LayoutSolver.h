#pragma once

#include <cstdint>

namespace Quillmere {

class UiRect;

/// Carries out what the layout groups and fitters of an element and the shown ones below it ask for. Elements that only
/// have anchors need no layout: their places follow from their parents' as they are drawn.
void SolveLayout(UiRect& top);

/// A digest of everything that `SolveLayout` reads there; while it stays the same, so would the result.
std::uint64_t LayoutFingerprint(UiRect& top);

} // namespace Quillmere
