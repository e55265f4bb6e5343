/*
 * Parses the text form of a pixel font, one statement after another. The first word of a line
 * picks the reader, which takes its arguments by position from the same line; a glyph goes on to
 * consume the rows below it. Compositions are built at once from glyphs already read, so the order
 * of statements in the file matters. The first mistake ends the reading with an exception that
 * gives the path and line.
 */
#include <algorithm>
#include <charconv>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"
#include "tools/bake/PixelFont.h"

namespace Quillmere::Bake {

namespace {

// Draws both glyphs into the smallest box that holds them. A base over rows 0 to 7 and a mark over
// rows 8 to 10 give 11 rows, with the bottom at 0. The advance stays the base's, so an accented
// letter is as wide as the plain one.
PixelFont::Glyph Overlaid(const PixelFont::Glyph& base, const PixelFont::Glyph& mark) {
    const int left = std::min(base.left, mark.left);
    const int bottom = std::min(base.bottom, mark.bottom);
    const int right = std::max(base.left + base.pixels.width, mark.left + mark.pixels.width);
    const int top = std::max(base.bottom + base.pixels.height, mark.bottom + mark.pixels.height);
    Bitmap pixels = Bitmap::Blank(right - left, top - bottom);
    for (const PixelFont::Glyph* part : {&base, &mark}) {
        for (int y = 0; y < part->pixels.height; ++y) {
            for (int x = 0; x < part->pixels.width; ++x) {
                *pixels.At(part->left - left + x, part->bottom - bottom + y) |= *part->pixels.At(x, y);
            }
        }
    }
    return {pixels, left, bottom, base.advance};
}

// Holds the state of one reading: the lines, how many of them are taken, and the words of the
// current statement. Meant for a single ReadAll, as the lines are used up by it.
class FontReader {
public:
    explicit FontReader(const std::string& path) : _path(path), _lines(Split(ReadSource(path), '\n')) {}

    PixelFont ReadAll() {
        while (_linesTaken < Count(_lines)) {
            _words = Split(TakeLine(), ' ');
            // Several spaces in a row split into empty words, which would shift the positions of
            // the arguments.
            std::erase(_words, "");
            if (!_words.empty()) ReadStatement(_words.front());
        }
        // Checked at the end, since the statements may come in any order.
        if (_font.em <= 0 || _font.glyphs.empty()) Fail("a font needs an em and glyphs");
        return _font;
    }

private:
    void ReadStatement(const std::string& keyword) {
        if (keyword == "em") {
            _font.em = Number(1);
        } else if (keyword == "ascent" || keyword == "descent") {
            // The two add up: an ascent of 15 and a descent of 5 make a line of 20.
            _font.lineHeight += Number(1);
        } else if (keyword == "capHeight") {
            _font.capitalHeight = Number(1);
        } else if (keyword == "glyph") {
            ReadGlyph();
        } else if (keyword == "compose") {
            ReadComposition();
        } else {
            Fail("unknown statement \"" + keyword + "\"");
        }
    }

    void ReadGlyph() {
        // The arguments are words 1, 3 and 5; those between are not looked at.
        PixelFont::Glyph& glyph = _font.glyphs[Code(1)];
        glyph.advance = Number(3);
        const int top = Number(5);

        std::vector<std::string_view> rows;
        int width = 0;
        // A line with nothing but a comment is empty to TakeLine, so it ends the glyph as a blank
        // one does, and so does the end of the file.
        for (std::string_view row = TakeLine(); !row.empty(); row = TakeLine()) {
            if (row.find_first_not_of("#.") != std::string_view::npos) Fail("expected a row or a blank line");
            // Rows are written from the top but stored from the bottom, so each goes in front of
            // the earlier ones.
            rows.insert(rows.begin(), row);
            width = std::max(width, Count(row));
        }
        // `top` is the upper edge above the baseline: 7 with 9 rows gives -2, two rows below it.
        glyph.bottom = top - Count(rows);
        glyph.pixels = Bitmap::Blank(width, Count(rows));
        for (int y = 0; y < Count(rows); ++y) {
            // Rows may differ in length; what a short one lacks stays blank.
            for (int x = 0; x < Count(rows[y]); ++x) *glyph.pixels.At(x, y) = rows[y][x] == '#' ? 1 : 0;
        }
    }

    void ReadComposition() {
        // A copy, so that shifting the mark leaves the glyph it came from as it was.
        PixelFont::Glyph mark = EarlierGlyph(3);
        mark.left += Number(4);
        mark.bottom += Number(5);
        // The right side is evaluated first, so a glyph that names itself as its base must exist
        // already; the new entry cannot be mistaken for it.
        _font.glyphs[Code(1)] = Overlaid(EarlierGlyph(2), mark);
    }

    /// Without its comment; empty at the end of the file.
    std::string_view TakeLine() {
        if (_linesTaken == Count(_lines)) return {};
        // The view points into `_lines`, which is not changed after construction, so a glyph can
        // keep its rows as views.
        const std::string_view line = _lines[_linesTaken++];
        return Trim(line.substr(0, line.find("//")));
    }

    const std::string& Word(int index) const {
        if (index >= Count(_words)) Fail("the line ends too soon");
        return _words[index];
    }

    int Number(int index) const {
        const std::optional<int> number = ParseInt(Word(index));
        if (!number) Fail("\"" + Word(index) + "\" is not a whole number");
        return *number;
    }

    char32_t Code(int index) const {
        const std::string& word = Word(index);
        const char* end = word.data() + word.size();
        std::uint32_t code = 0;
        if (!word.starts_with("U+") || std::from_chars(word.data() + 2, end, code, 16).ptr != end) {
            Fail("\"" + word + "\" is not a code such as U+00F1");
        }
        return code;
    }

    const PixelFont::Glyph& EarlierGlyph(int index) const {
        const auto found = _font.glyphs.find(Code(index));
        if (found == _font.glyphs.end()) Fail("there is no glyph " + Word(index) + " yet");
        return found->second;
    }

    // The count of lines taken is also the number, from 1, of the line last read.
    [[noreturn]] void Fail(const std::string& problem) const {
        throw std::runtime_error(fmt::format("{}:{}: {}", _path, _linesTaken, problem));
    }

    std::string _path;
    std::vector<std::string> _lines;
    int _linesTaken = 0;
    std::vector<std::string> _words;
    PixelFont _font;
};

} // namespace

PixelFont PixelFont::FromText(const std::string& path) {
    return FontReader(path).ReadAll();
}

} // namespace Quillmere::Bake
