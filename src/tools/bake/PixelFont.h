#pragma once

#include <map>
#include <string>

#include "tools/bake/Bitmap.h"

namespace Quillmere::Bake {

/// A font whose glyphs are made of square pixels, in which all its lengths are counted.
struct PixelFont {
    struct Glyph {
        /// Not 0 where there is ink.
        Bitmap pixels;
        /// From the pen on the baseline to the lower left corner of the pixels.
        int left = 0;
        int bottom = 0;
        int advance = 0;
    };

    int em = 0;
    int lineHeight = 0;
    int capitalHeight = 0;
    std::map<char32_t, Glyph> glyphs;

    /// From a text file whose opening comment tells its format. These throw, naming the file, when it is malformed.
    static PixelFont FromText(const std::string& path);
    /// From a font file that FreeType reads, at the size where its capitals are as tall as ours.
    static PixelFont FromFontFile(const std::string& path);
};

} // namespace Quillmere::Bake
