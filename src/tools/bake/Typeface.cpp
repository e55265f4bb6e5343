/*
 * Turns a pixel font into one page of distance fields and a JSON file of measures in ems. Each
 * glyph is trimmed to its ink, given a field with a margin around it, and placed on a shared page.
 * The glyphs are sorted twice: by height for the packing, then by character for the output.
 * Positions on the page exist only after packing, so the entries with their texture coordinates
 * come last.
 */
#include "tools/bake/Typeface.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Numbers.h"
#include "engine/text/GlyphField.h"
#include "tools/bake/Packer.h"

namespace Quillmere::Bake {

namespace {

constexpr int kTexelsPerPixel = 3;
constexpr int kPageSide = 2048;

// What is known of a glyph so far; its spot is filled in by the packing. The order of the fields
// matters, because the entries are written from a structured binding that takes them by position.
struct BakedGlyph {
    char32_t character = 0;
    PixelFont::Glyph shape;
    Bitmap field;
    Packer::Spot spot;
};

// Anything outside the bitmap counts as empty, so callers may ask about pixels beyond its edge.
bool IsInk(const Bitmap& pixels, int x, int y) {
    return pixels.Contains(x, y) && *pixels.At(x, y) != 0;
}

/// Without its empty rows and columns.
PixelFont::Glyph Trimmed(const PixelFont::Glyph& glyph) {
    // The low sides start at the far end and the high sides at 0, so the first ink pixel replaces
    // all four. The high sides are exclusive.
    int left = glyph.pixels.width;
    int bottom = glyph.pixels.height;
    int right = 0;
    int top = 0;
    for (int y = 0; y < glyph.pixels.height; ++y) {
        for (int x = 0; x < glyph.pixels.width; ++x) {
            if (!IsInk(glyph.pixels, x, y)) continue;
            left = std::min(left, x);
            bottom = std::min(bottom, y);
            right = std::max(right, x + 1);
            // Rows are visited upwards, so the latest one with ink is also the highest.
            top = y + 1;
        }
    }
    // A glyph without ink, such as a space, keeps only its advance.
    if (top == 0) return {.advance = glyph.advance};
    Bitmap ink = Bitmap::Blank(right - left, top - bottom);
    for (int y = 0; y < ink.height; ++y) std::copy_n(glyph.pixels.At(left, bottom + y), ink.width, ink.At(0, y));
    // The offsets grow by what was cut away, so the ink stays where it was: a left of 1 with two
    // empty columns becomes 3.
    return {ink, glyph.left + left, glyph.bottom + bottom, glyph.advance};
}

/// In pixels, positive inside the ink, and no further than `reach`. It is the larger of the distances along the two
/// axes, so that a glyph keeps its square corners when it is thickened or outlined.
float SignedDistance(const Bitmap& pixels, Vec2 point, int reach) {
    const int column = FloorToInt(point.x);
    const int row = FloorToInt(point.y);
    const bool inside = IsInk(pixels, column, row);
    // The distance along one axis to the cell's nearer side. Cell 2 spans 2 to 3, so from 1.5 it
    // is 0.5. Within the span it is negative, and the other axis then decides.
    const auto gapTo = [](int cell, float at) { return std::abs(static_cast<float>(cell) + 0.5f - at) - 0.5f; };

    auto nearest = static_cast<float>(reach);
    // Beyond the ring of empty pixels around the bitmap there is nothing nearer to find.
    for (int y = std::max(row - reach, -1); y <= std::min(row + reach, pixels.height); ++y) {
        for (int x = std::max(column - reach, -1); x <= std::min(column + reach, pixels.width); ++x) {
            if (IsInk(pixels, x, y) == inside) continue;
            nearest = std::min(nearest, std::max(gapTo(x, point.x), gapTo(y, point.y)));
        }
    }
    return inside ? nearest : -nearest;
}

/// Covers the pixels and `reach` more on every side.
Bitmap FieldOf(const Bitmap& pixels, int reach, int em) {
    Bitmap field =
        Bitmap::Blank((pixels.width + 2 * reach) * kTexelsPerPixel, (pixels.height + 2 * reach) * kTexelsPerPixel);
    // A texel's centre in the glyph's pixels. With a reach of 2, texel 6 lies at 6.5 / 3 - 2,
    // about 0.17, just within the first column.
    const auto centreOf = [&](int texel) {
        return (static_cast<float>(texel) + 0.5f) / kTexelsPerPixel - static_cast<float>(reach);
    };
    for (int y = 0; y < field.height; ++y) {
        for (int x = 0; x < field.width; ++x) {
            const float ems = SignedDistance(pixels, {centreOf(x), centreOf(y)}, reach) / static_cast<float>(em);
            *field.At(x, y) = ToByte(GlyphField::kEdge + ems * GlyphField::kValuePerEm);
        }
    }
    return field;
}

Bitmap PackFields(std::vector<BakedGlyph>& glyphs) {
    Packer packer(kPageSide, kPageSide);
    for (BakedGlyph& glyph : glyphs) {
        const std::optional<Packer::Spot> spot = packer.Place(glyph.field.width, glyph.field.height);
        if (!spot) throw std::runtime_error("the font's glyphs do not fit one page");
        glyph.spot = *spot;
    }
    // The page is cut to the space in use, which is final only once each glyph has its spot.
    Bitmap page = Bitmap::Blank(packer.UsedWidth(), packer.UsedHeight());
    for (const BakedGlyph& glyph : glyphs) page.Paste(glyph.field, glyph.spot.x, glyph.spot.y, 0);
    return page;
}

} // namespace

void BakeTypeface(const PixelFont& font, const std::string& name, const std::string& outputFolder) {
    const int reach = RoundToInt(GlyphField::kReachEms * static_cast<float>(font.em));
    std::vector<BakedGlyph> glyphs;
    for (const auto& [character, glyph] : font.glyphs) {
        const PixelFont::Glyph shape = Trimmed(glyph);
        glyphs.push_back({.character = character, .shape = shape, .field = FieldOf(shape.pixels, reach, font.em)});
    }
    // The negated height puts the tallest first, and the character settles ties, so the order does
    // not depend on how the font stores its glyphs.
    std::ranges::sort(glyphs, {},
                      [](const BakedGlyph& glyph) { return std::pair(-glyph.field.height, glyph.character); });
    const Bitmap page = PackFields(glyphs);
    std::ranges::sort(glyphs, {}, &BakedGlyph::character);

    const auto ems = [&](int pixels) { return static_cast<float>(pixels) / static_cast<float>(font.em); };
    Json entries = Json::Array();
    for (const auto& [character, shape, field, spot] : glyphs) {
        // The coordinates leave the margin out, to match the ink's box in the same entry. With a
        // reach of 2 the margin is 6 texels: a glyph 5 pixels wide has a field of 27, and 27 - 12
        // is its 15 texels of ink.
        const int margin = reach * kTexelsPerPixel;
        const Rect uv =
            page.UvOf(spot.x + margin, spot.y + margin, field.width - 2 * margin, field.height - 2 * margin);
        // An entry is read by position: character, advance, then left, bottom, right and top in
        // ems, then the two corners on the page.
        entries.Append(Json::Array({character, ems(shape.advance), ems(shape.left), ems(shape.bottom),
                                    ems(shape.left + shape.pixels.width), ems(shape.bottom + shape.pixels.height),
                                    uv.min.x, uv.min.y, uv.max.x, uv.max.y}));
    }
    const Json typeface = Json::Object({{"field", page.SaveAsPage(outputFolder, "typefaces/" + name + ".gray")},
                                        {"lineHeight", ems(font.lineHeight)},
                                        {"capitalHeight", ems(font.capitalHeight)},
                                        {"glyphs", entries}});
    WriteOutput(outputFolder + "/typefaces/" + name + ".json", typeface.Dump());
}

} // namespace Quillmere::Bake
