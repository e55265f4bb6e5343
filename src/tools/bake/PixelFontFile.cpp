/*
 * Renders the characters of a font file through FreeType, without smoothing, into the bottom-up
 * glyphs of a PixelFont. The line height and capital height are set here and not read from the
 * file.
 */
#include <memory>
#include <stdexcept>

#include <ft2build.h>
#include FT_FREETYPE_H

#include "engine/core/Numbers.h"
#include "tools/bake/PixelFont.h"

namespace Quillmere::Bake {

namespace {

// Terminus has capitals of 10 pixels at a size of 16. Set on the game font's em, the two stand well side by side.
constexpr int kStrikePixels = 16;
constexpr int kEmPixels = 20;
constexpr int kCapitalPixels = 10;
constexpr int kUnitsPerPixel = 64;

PixelFont::Glyph GlyphOf(const FT_GlyphSlotRec& slot) {
    const FT_Bitmap& bits = slot.bitmap;
    Bitmap pixels = Bitmap::Blank(Saturate<int>(bits.width), Saturate<int>(bits.rows));
    for (int y = 0; y < pixels.height; ++y) {
        // FreeType's rows run from the top here and ours from the bottom, so the row is mirrored.
        // The pitch is the bytes from one row to the next, padding included.
        const unsigned char* row = bits.buffer + std::ptrdiff_t{pixels.height - 1 - y} * bits.pitch;
        // Eight pixels share a byte, the leftmost in the highest bit: x = 10 is bit 0x20 of byte
        // 1. Ink is thus any value but 0, not always 1.
        for (int x = 0; x < pixels.width; ++x) *pixels.At(x, y) = row[x / 8] & (0x80 >> (x % 8));
    }
    // FreeType gives the top edge above the baseline: a top of 10 and 12 rows make a bottom of -2.
    // Advances come in 64ths of a pixel.
    return {pixels, slot.bitmap_left, slot.bitmap_top - pixels.height, Saturate<int>(slot.advance.x / kUnitsPerPixel)};
}

} // namespace

PixelFont PixelFont::FromFontFile(const std::string& path) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("cannot start FreeType");
    // Also frees the face, which belongs to the library, and does so when something below throws.
    const std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> owner(library, FT_Done_FreeType);
    FT_Face face = nullptr;
    if (FT_New_Face(library, path.c_str(), 0, &face) != 0 || FT_Set_Pixel_Sizes(face, 0, kStrikePixels) != 0) {
        throw std::runtime_error("cannot read the font " + path);
    }

    PixelFont font{.em = kEmPixels, .lineHeight = kEmPixels, .capitalHeight = kCapitalPixels};
    FT_UInt index = 0;
    // FreeType ends the walk with an index of 0.
    for (FT_ULong code = FT_Get_First_Char(face, &index); index != 0; code = FT_Get_Next_Char(face, code, &index)) {
        if (FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) != 0) continue;
        // GlyphOf reads one bit per pixel, so other formats are left out.
        if (face->glyph->bitmap.pixel_mode == FT_PIXEL_MODE_MONO) font.glyphs[code] = GlyphOf(*face->glyph);
    }
    return font;
}

} // namespace Quillmere::Bake
