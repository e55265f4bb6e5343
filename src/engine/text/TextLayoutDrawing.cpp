#include <algorithm>

#include "engine/render/Painter.h"
#include "engine/text/Font.h"
#include "engine/text/GlyphField.h"
#include "engine/text/TextLayout.h"

namespace Quillmere {

namespace {

/// Bold thickens the strokes in place, so that it never changes where a line breaks.
constexpr float kBoldGrowthEms = 0.008f;
constexpr float kWidestOutlineEms = 0.16f;
constexpr float kEmsPerUnderlayUnit = 0.1f;
constexpr float kSoftestUnderlayEms = 0.2f;
constexpr float kLeastOutlineContrast = 0.35f;

/// An outline of nearly the face's colour, as round dark text, would only clog the letters.
bool StandsOut(Color outline, Color face) {
    const Color gap = face - outline;
    return std::max({std::abs(gap.r), std::abs(gap.g), std::abs(gap.b)}) >= kLeastOutlineContrast;
}

Rect Grown(const Rect& rect, Vec2 margin) {
    return {rect.min - margin, rect.max + margin};
}

} // namespace

// Each coat is finished before the next begins, so that no glyph's outline covers its neighbour's face.
void TextLayout::Draw(Painter& painter, Vec2 origin, const TextPaint& paint) const {
    if (_placed.empty()) return;
    const Font& font = *_style.font;
    const float face = _style.bold ? kBoldGrowthEms : 0;
    const float outline =
        StandsOut(font.outlineColor, paint.color) ? Clamp01(font.outlineWidth) * kWidestOutlineEms : 0;
    // The coats below show through a face that is fading, and would darken it if they did not fade faster.
    const Color beneath = Colors::kWhite.WithAlpha(paint.color.a * paint.color.a);

    if (const std::optional<Underlay>& underlay = paint.underlay) {
        DrawCoat(painter, origin + underlay->offset * (kEmsPerUnderlayUnit * _style.size),
                 {underlay->color * beneath, face + outline, Clamp01(underlay->softness) * kSoftestUnderlayEms});
    }
    if (outline > 0) DrawCoat(painter, origin, {font.outlineColor * beneath, face + outline});
    DrawCoat(painter, origin, {paint.color, face});
}

void TextLayout::DrawCoat(Painter& painter, Vec2 origin, const Coat& coat) const {
    const float size = _style.size;
    const float pixelEms = 1 / (painter.PixelsPerUnit() * size);
    // The fade has to end within the field's reach, or the edges of the quads would show.
    const float fade = std::min(std::max(coat.softness, pixelEms), 2 * (GlyphField::kReachEms - coat.growth));
    const float margin = coat.growth + fade / 2;
    const Painter::Contour contour{GlyphField::kEdge - coat.growth * GlyphField::kValuePerEm,
                                   fade * GlyphField::kValuePerEm};

    for (const auto& [glyph, pen] : _placed) {
        const Rect shape = Grown(glyph->ink, {margin, margin});
        const Rect uv = Grown(glyph->uv, glyph->uv.Size() / glyph->ink.Size() * margin);
        const Vec2 at = origin + pen;
        painter.DrawField(*glyph->field, uv, {at + shape.min * size, at + shape.max * size}, coat.color, contour);
    }
}

} // namespace Quillmere
