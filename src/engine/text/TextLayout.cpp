/*
 * Turns a text into glyphs with pen positions in a box whose y axis points up. Set decodes the
 * text, breaks it into lines, shrinks or cuts them if the style says so, and then places them;
 * each step reads what the one before left in the members. Lines are indices into the decoded
 * characters and are measured in ems, so the size matters only when the box is converted to ems
 * and when glyphs are placed. Measure stops after the line breaks and reports their extent.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>

#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"
#include "engine/text/Font.h"

namespace Quillmere {

namespace {

constexpr char32_t kEllipsis = U'…';
constexpr char32_t kNoBreakSpace = 0xA0;
constexpr float kEmsPerSpacingUnit = 0.01f;
/// The gap after a line's last glyph, which is part of its advance but not of the line.
constexpr float kTrailingGapEms = 0.05f;
/// So that a text fits the room that it was measured to need, whatever the rounding.
constexpr float kToleranceEms = 0.002f;
constexpr float kCaretWidthEms = 0.06f;
constexpr float kCaretHeightEms = 0.75f;
constexpr float kSmallestShrink = 0.5f;
constexpr int kShrinkSteps = 20;

/// Control characters, and those that only steer the joining or the look of their neighbours.
bool IsInvisible(char32_t code) {
    return code < U' ' || (code >= 0x7F && code < kNoBreakSpace) || (code >= 0x200B && code <= 0x200F) ||
           (code >= 0x202A && code <= 0x202E) || (code >= 0xFE00 && code <= 0xFE0F) || code == 0xFEFF;
}

/// Lines have empty room above and below their ink, which may lie outside the box: at both ends when it is centred.
float SpareHeightEms(Align align) {
    return FractionOf(align).y == 0.5f ? 0.15f : 0.075f;
}

} // namespace

// Decoding comes first even for a size that is zero, negative or not a number, because it also
// clears the previous glyphs, ink and caret. Everything after it divides by the size.
void TextLayout::Set(std::string_view text, const TextStyle& style, Vec2 boxSize) {
    Decode(text, style);
    if (!(style.size > 0)) return;
    BreakLines(boxSize.x / _style.size);
    if (style.overflow == Overflow::Shrink) ShrinkToFit(boxSize);
    if (style.overflow == Overflow::Ellipsis) Elide(boxSize / _style.size);
    Place(boxSize, FractionOf(style.align));
}

Vec2 TextLayout::Measure(std::string_view text, const TextStyle& style, float maxWidth) {
    if (!(style.size > 0)) return {};
    TextLayout layout;
    layout.Decode(text, style);
    layout.BreakLines(maxWidth / style.size);
    return layout.Extent() * style.size;
}

void TextLayout::Decode(std::string_view text, const TextStyle& style) {
    _style = style;
    if (!_style.font) _style.font = Font::Default();
    _characters.clear();
    _placed.clear();
    _ink = _caret = {};
    while (!text.empty()) {
        char32_t code = TakeCharacter(text);
        if (code == U'\t') code = U' ';
        // A line break keeps its null glyph, which is what ends a line in TakeLine. A carriage
        // return counts as invisible and is dropped, so a Windows line ending gives one break.
        if (code == U'\n') {
            _characters.push_back({code});
        } else if (!IsInvisible(code)) {
            _characters.push_back({code, &_style.font->GlyphFor(code)});
        }
    }
}

// There is at least one line, even for an empty text, and a text that ends in a line break gets an
// empty last line. A wrapped line's successor starts at its end; after a line break, the break
// itself is skipped.
void TextLayout::BreakLines(float width) {
    _lines.clear();
    for (int begin = 0;;) {
        const Line line = _lines.emplace_back(TakeLine(begin, width));
        if (line.end == Count(_characters)) return;
        begin = _characters[line.end].glyph ? line.end : line.end + 1;
    }
}

/// A line keeps the spaces after its last word, and takes at least one character however narrow the room.
TextLayout::Line TextLayout::TakeLine(int begin, float width) const {
    // The pen includes the last glyph's trailing gap, so the limit has to allow for it too.
    const float limit = width + kToleranceEms + kTrailingGapEms;
    float pen = 0;
    int wordBegin = begin;
    int end = begin;
    for (; end < Count(_characters) && _characters[end].glyph; ++end) {
        const Glyph& glyph = *_characters[end].glyph;
        if (IsSpaceAt(end)) {
            // Spaces never start a new line themselves, however far they reach past the limit.
            // With advances of 0.5 and a width of 1.6, "ab cd" overflows at "c", and the line
            // becomes "ab " with its space.
            wordBegin = end + 1;
        } else if (_style.wraps && end > begin && pen + glyph.advance > limit) {
            // Without an earlier space in the line the word itself is split, and the flag tells
            // ShrinkToFit to try a smaller size.
            return wordBegin > begin ? Line{begin, wordBegin} : Line{begin, end, true};
        }
        pen += AdvanceOf(glyph);
    }
    return {begin, end};
}

// Tests the present size before each reduction and stops at the first that fits. The steps are
// 2.5% of the full size: 36 becomes 35.1, then 34.2, down to 18, which is kept whether it fits or
// not.
void TextLayout::ShrinkToFit(Vec2 boxSize) {
    const float fullSize = _style.size;
    for (int step = 1; step <= kShrinkSteps; ++step) {
        const Vec2 excess = Extent() - boxSize / _style.size;
        // Split words have to be looked for separately, since their pieces fit the width.
        const bool splitsWords = std::ranges::any_of(_lines, &Line::splitsWord);
        if (excess.x <= kToleranceEms && excess.y <= SpareHeightEms(_style.align) && !splitsWords) return;
        _style.size = fullSize * Lerp(1.0f, kSmallestShrink, static_cast<float>(step) / kShrinkSteps);
        BreakLines(boxSize.x / _style.size);
    }
}

// Drops lines from the bottom until the height fits, but keeps the first, and then shortens each
// line that is too wide or lost text below it. A dropped line of nothing but spaces leaves no
// ellipsis.
void TextLayout::Elide(Vec2 room) {
    while (_lines.size() > 1 && HeightOf(Count(_lines)) > room.y + SpareHeightEms(_style.align)) {
        const bool losesText = _lines.back().elided || TrimmedEnd(_lines.back()) > _lines.back().begin;
        _lines.pop_back();
        _lines.back().elided = losesText;
    }
    const float limit = room.x + kToleranceEms;
    for (Line& line : _lines) {
        // Once a line is marked, WidthOf counts the ellipsis as well, so the loop below makes room
        // for it.
        if (WidthOf(line) > limit) line.elided = true;
        if (!line.elided) continue;
        // WidthOf ignores trailing spaces, so they have to go before the loop subtracts advances
        // from its result.
        line.end = TrimmedEnd(line);
        for (float width = WidthOf(line); width > limit && line.end > line.begin;) {
            width -= AdvanceOf(*_characters[--line.end].glyph);
        }
        line.end = TrimmedEnd(line);
    }
}

void TextLayout::Place(Vec2 boxSize, Vec2 alignment) {
    const Font& font = *_style.font;
    const float size = _style.size;
    // The top edge of the text: for a box 100 high and a text 40 high it is 100 at the top, 70 in
    // the centre and 40 at the bottom.
    const float top = boxSize.y * alignment.y + HeightOf(Count(_lines)) * size * (1 - alignment.y);
    Vec2 pen;
    for (int index = 0; index < Count(_lines); ++index) {
        const Line& line = _lines[index];
        // Capitals stand in the middle of their line, so that a centred text looks centred.
        const float depth = HeightOf(index + 1) - (font.LineHeight() - font.CapitalHeight()) / 2;
        pen = {(boxSize.x - WidthOf(line) * size) * alignment.x, top - depth * size};
        // Trailing spaces do not affect the alignment but still move the pen, so the caret stands
        // after them.
        for (int i = line.begin; i < line.end; ++i) PlaceGlyph(*_characters[i].glyph, pen);
        if (line.elided) PlaceGlyph(_style.font->GlyphFor(kEllipsis), pen);
    }
    _caret = Rect::Around(pen + Vec2{kCaretWidthEms, font.CapitalHeight()} * (size / 2),
                          Vec2{kCaretWidthEms, kCaretHeightEms} * size);
}

void TextLayout::PlaceGlyph(const Glyph& glyph, Vec2& pen) {
    if (!glyph.ink.IsEmpty()) {
        const Rect ink{pen + glyph.ink.min * _style.size, pen + glyph.ink.max * _style.size};
        _ink = _placed.empty() ? ink : _ink.Union(ink);
        _placed.push_back({&glyph, pen});
    }
    pen.x += AdvanceOf(glyph) * _style.size;
}

// A no-break space is not a space here, so it neither allows a break nor gets trimmed.
bool TextLayout::IsSpaceAt(int index) const {
    const char32_t code = _characters[index].code;
    return code != kNoBreakSpace && IsWhiteSpace(code);
}

int TextLayout::TrimmedEnd(const Line& line) const {
    int end = line.end;
    while (end > line.begin && IsSpaceAt(end - 1)) --end;
    return end;
}

float TextLayout::AdvanceOf(const Glyph& glyph) const {
    return glyph.advance + _style.characterSpacing * kEmsPerSpacingUnit;
}

// The spacing and gap after the last glyph are taken off: three advances of 0.6 with a spacing of
// 10 give 2.1 - 0.1 - 0.05 = 1.95.
float TextLayout::WidthOf(const Line& line) const {
    float width = line.elided ? AdvanceOf(_style.font->GlyphFor(kEllipsis)) : 0;
    for (int i = line.begin, end = TrimmedEnd(line); i < end; ++i) width += AdvanceOf(*_characters[i].glyph);
    return width > 0 ? width - _style.characterSpacing * kEmsPerSpacingUnit - kTrailingGapEms : 0;
}

// Spacing lies only between lines: three lines of 1.2 with a spacing of 10 are 3.8 high.
float TextLayout::HeightOf(int lineCount) const {
    const float spacing = _style.lineSpacing * kEmsPerSpacingUnit;
    return static_cast<float>(lineCount) * (_style.font->LineHeight() + spacing) - spacing;
}

Vec2 TextLayout::Extent() const {
    float width = 0;
    for (const Line& line : _lines) width = std::max(width, WidthOf(line));
    return {width, HeightOf(Count(_lines))};
}

} // namespace Quillmere
