/*
 * Loads baked fonts by resource path and finds the glyph for a character. One library holds the
 * catalogue, the fonts loaded so far and the current default, and the static functions all work on
 * it. A lookup tries the font's own glyphs by binary search and then those of one fallback font,
 * which is loaded at the first character that needs it.
 */
#include "engine/text/Font.h"

#include <algorithm>

#include "engine/core/Local.h"
#include "engine/core/Strings.h"
#include "engine/render/Texture.h"
#include "engine/scene/Assets.h"

namespace Quillmere {

namespace {

struct FontLibrary {
    struct Entry {
        std::string resourcePath;
        std::shared_ptr<Font> font;
    };

    Json catalogue = Assets().ReadJson("fonts/fonts.json");
    std::vector<Entry> loaded;
    std::shared_ptr<Font> defaultFont;
};

// It has neither ink nor texture, so a layout places nothing for it. Being a constant, it can be
// returned by reference from GlyphFor.
constexpr Glyph kBlankGlyph;

/// A baked glyph is a list of numbers: its character, its advance, and the corners of its ink and of its uv.
Glyph ReadGlyph(const Json::Items& numbers, Texture& field) {
    const auto at = [&](int index) { return numbers.at(index).AsFloat().value_or(0); };
    const auto rectAt = [&](int first) { return Rect{{at(first), at(first + 1)}, {at(first + 2), at(first + 3)}}; };
    return {static_cast<char32_t>(numbers.at(0).AsInt().value_or(0)), at(1), rectAt(2), rectAt(6), &field};
}

} // namespace

// A path that the catalogue lacks gives null and adds no entry. A font is listed only once its
// glyphs are read.
std::shared_ptr<Font> Font::Load(std::string_view resourcePath) {
    auto& library = Local<FontLibrary>();
    const auto found = std::ranges::find(library.loaded, resourcePath, &FontLibrary::Entry::resourcePath);
    if (found != library.loaded.end()) return found->font;
    const Json* entry = library.catalogue["fonts"].Find(resourcePath);
    if (!entry) return nullptr;

    auto font = std::make_shared<Font>();
    font->_name = Split(resourcePath, '/').back();
    font->_fallbackPath = (*entry)["fallback"].AsText().value_or("");
    font->ReadBaked("typefaces/" + (*entry)["typeface"].AsText().value_or("") + ".json");
    library.loaded.push_back({std::string(resourcePath), font});
    return font;
}

std::vector<std::shared_ptr<Font>> Font::Loaded() {
    std::vector<std::shared_ptr<Font>> fonts;
    for (const FontLibrary::Entry& entry : Local<FontLibrary>().loaded) fonts.push_back(entry.font);
    return fonts;
}

std::shared_ptr<Font> Font::Default() {
    auto& library = Local<FontLibrary>();
    if (!library.defaultFont) library.defaultFont = Load(library.catalogue["default"].AsText().value_or(""));
    if (!library.defaultFont) throw AssetError("fonts/fonts.json: \"default\" names none of the fonts");
    return library.defaultFont;
}

// Null makes the next Default() return to the catalogue's choice. Texts already laid out keep the
// font they were set in.
void Font::SetDefault(std::shared_ptr<Font> font) {
    Local<FontLibrary>().defaultFont = std::move(font);
}

// The texture comes before the glyphs because each of them keeps a plain pointer to it. Glyphs
// stay in the order of the baked file, which has to ascend by character for FindOwn's binary
// search.
void Font::ReadBaked(const std::string& file) {
    const Json baked = Assets().ReadJson(file);
    _field = Texture::FromPage(baked["field"]);
    _lineHeight = baked["lineHeight"].AsFloat().value_or(1);
    _capitalHeight = baked["capitalHeight"].AsFloat().value_or(1);
    for (const Json& glyph : baked["glyphs"].GetItems()) _glyphs.push_back(ReadGlyph(glyph.GetItems(), *_field));
}

const Glyph& Font::GlyphFor(char32_t character) {
    const Glyph* glyph = Find(character);
    if (!glyph) glyph = Find(kReplacementCharacter);
    return glyph ? *glyph : kBlankGlyph;
}

const Glyph* Font::FindOwn(char32_t character) const {
    const auto found = std::ranges::lower_bound(_glyphs, character, {}, &Glyph::character);
    return found != _glyphs.end() && found->character == character ? &*found : nullptr;
}

// Only the fallback's own glyphs are asked, not its fallback in turn, so two fonts that name each
// other cannot send a lookup round in circles.
const Glyph* Font::Find(char32_t character) {
    if (const Glyph* own = FindOwn(character)) return own;
    if (!_fallback) _fallback = Load(_fallbackPath);
    return _fallback ? _fallback->FindOwn(character) : nullptr;
}

void Read(const Authored& in, std::shared_ptr<Font>& out) {
    out = Font::Load(in.Text());
    if (!out) in.Fail("no font \"" + in.Text() + "\"");
}

} // namespace Quillmere
