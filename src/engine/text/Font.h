#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace Quillmere {

class Texture;
struct Authored;

/// The shape of one character. Lengths are in ems, from the pen on the baseline.
struct Glyph {
    char32_t character = 0;
    float advance = 0;
    /// Empty for a space.
    Rect ink;
    /// Where the ink lies in the font's distance field.
    Rect uv;
    Texture* field = nullptr;
};

/// A typeface, drawn from distance fields. Characters that it lacks come from the fallback font.
class Font {
public:
    /// The font at a resource path that "fonts/fonts.json" lists, loaded once for each run; null for another path.
    static std::shared_ptr<Font> Load(std::string_view resourcePath);
    /// Those loaded so far, oldest first.
    static std::vector<std::shared_ptr<Font>> Loaded();
    /// What a text without a font of its own is drawn in. At first it is the default that "fonts/fonts.json" names.
    static std::shared_ptr<Font> Default();
    static void SetDefault(std::shared_ptr<Font> font);

    /// The last part of its resource path.
    const std::string& Name() const { return _name; }

    /// Its own glyph, the fallback font's, or else the replacement mark. It lasts as long as this font.
    const Glyph& GlyphFor(char32_t character);
    /// In ems.
    float LineHeight() const { return _lineHeight; }
    float CapitalHeight() const { return _capitalHeight; }

    /// Around every text in this font, unless the text has nearly its colour. 0 is none and 1 the widest.
    float outlineWidth = 0;
    Color outlineColor = Colors::kBlack;

private:
    void ReadBaked(const std::string& file);
    const Glyph* FindOwn(char32_t character) const;
    const Glyph* Find(char32_t character);

    std::string _name;
    std::string _fallbackPath;
    std::shared_ptr<Font> _fallback; // loaded when first needed
    std::shared_ptr<Texture> _field;
    std::vector<Glyph> _glyphs; // by character
    float _lineHeight = 1;
    float _capitalHeight = 1;
};

/// Authored as the resource path.
void Read(const Authored& in, std::shared_ptr<Font>& out);

} // namespace Quillmere
