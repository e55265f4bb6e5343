#pragma once

#include <string_view>
#include <vector>

#include "engine/text/TextStyle.h"

namespace Quillmere {

class Painter;
struct Glyph;

/// The glyphs of a plain UTF-8 text, placed in a box that reaches from (0, 0) to its size. Setting it again reuses its
/// memory.
class TextLayout {
public:
    void Set(std::string_view text, const TextStyle& style, Vec2 boxSize);
    /// The room that a text needs at its full size, when it may be at most `maxWidth` wide.
    static Vec2 Measure(std::string_view text, const TextStyle& style, float maxWidth);

    /// What the glyphs cover; empty for a blank text.
    Rect Ink() const { return _ink; }
    /// A thin upright rectangle after the last character.
    Rect Caret() const { return _caret; }

    /// Draws with the box's lower left corner at `origin`.
    void Draw(Painter& painter, Vec2 origin, const TextPaint& paint) const;

private:
    struct Character {
        char32_t code = 0;
        /// Null for a line break.
        const Glyph* glyph = nullptr;
    };
    /// A run of `_characters`. Here and in the operations below, widths and heights are in ems.
    struct Line {
        int begin = 0;
        int end = 0;
        bool splitsWord = false;
        bool elided = false;
    };
    struct Placed {
        const Glyph* glyph = nullptr;
        Vec2 pen;
    };
    /// One coat of paint over all the glyphs, in ems.
    struct Coat {
        Color color;
        float growth = 0;
        float softness = 0;
    };

    void Decode(std::string_view text, const TextStyle& style);
    void BreakLines(float width);
    Line TakeLine(int begin, float width) const;
    void ShrinkToFit(Vec2 boxSize);
    void Elide(Vec2 room);
    void Place(Vec2 boxSize, Vec2 alignment);
    void PlaceGlyph(const Glyph& glyph, Vec2& pen);

    bool IsSpaceAt(int index) const;
    int TrimmedEnd(const Line& line) const;
    float AdvanceOf(const Glyph& glyph) const;
    float WidthOf(const Line& line) const;
    float HeightOf(int lineCount) const;
    Vec2 Extent() const;

    void DrawCoat(Painter& painter, Vec2 origin, const Coat& coat) const;

    /// As given, but with its font filled in, and at the size that the text is really set in.
    TextStyle _style;
    std::vector<Character> _characters;
    std::vector<Line> _lines;
    std::vector<Placed> _placed;
    Rect _ink;
    Rect _caret;
};

} // namespace Quillmere
