/*
 * Checks how text is measured, broken into lines, aligned, cut or shrunk to a box, and drawn with
 * an outline. Sizes come from the static Measure, while ink and caret come from one shared layout
 * that InkOf fills anew, so layout.Ink() and layout.Caret() describe the text passed last. Both
 * ways read the fixture's style, and a change to it shows only in the calls made after it.
 */
#include "engine/text/Font.h"
#include "engine/text/TextLayout.h"
#include "support/DrawingTest.h"

namespace Quillmere {
namespace {

constexpr float kEndless = 1e6f;

class Typesetting : public DrawingTest {
protected:
    Vec2 SizeOf(std::string_view text, float maxWidth = kEndless) const {
        return TextLayout::Measure(text, style, maxWidth);
    }

    // Divides the measured height by that of a single line, which holds while lines add equal
    // heights; extra line spacing would skew the count.
    int LinesOf(std::string_view text, float maxWidth) const {
        return RoundToInt(SizeOf(text, maxWidth).y / SizeOf("A").y);
    }

    Rect InkOf(std::string_view text, Vec2 box = {kEndless, 100}) {
        layout.Set(text, style, box);
        return layout.Ink();
    }

    TextStyle style{.size = 40};
    TextLayout layout;
};

TEST_F(Typesetting, TheTightestLabelsFitOnOneLine) {
    const std::tuple<const char*, float, float> labels[] = {{"JUEGO PAUSADO", 128, 648},
                                                            {"DEJAR PASAR", 96, 410},
                                                            {"Tu reputación ha llegado a 0", 86, 864},
                                                            {"Comprar más brevins", 54, 435}};
    for (const auto& [text, size, width] : labels) {
        style = {.size = size, .bold = true};
        EXPECT_LE(SizeOf(text).x, width) << text;
    }
}

TEST_F(Typesetting, LinesBreakBetweenWordsAndInsideOnlyAWordThatIsTooWide) {
    const float width = SizeOf("stop here").x;
    EXPECT_EQ(LinesOf("stop here", width), 1);
    EXPECT_EQ(LinesOf("stop here   ", width), 1);
    // One unit less than the exact width breaks the text at its space, and that space then adds
    // nothing to the width.
    EXPECT_EQ(SizeOf("stop here", width - 1), SizeOf("stop\nhere"));
    EXPECT_EQ(LinesOf("a\n\nb", kEndless), 3);
    // Six letters with room for two give three lines. With no room at all, a line still takes one
    // character, so "abc" gives three lines too.
    EXPECT_EQ(LinesOf("oooooo", SizeOf("oo").x), 3);
    EXPECT_EQ(LinesOf("abc", 0), 3);
    style.wraps = false;
    EXPECT_EQ(LinesOf("stop here\nnow", 10), 2);
}

TEST_F(Typesetting, SpacingGoesBetweenCharactersAndLinesOnly) {
    const Vec2 plain = SizeOf("ABC\nD");
    style.characterSpacing = 10;
    style.lineSpacing = 50;
    // Spacing counts in hundredths of the text size: 10 at size 40 is 4, and "ABC" has two gaps,
    // hence 8. A line spacing of 50 adds 20 at the single line break.
    EXPECT_NEAR(SizeOf("ABC\nD").x, plain.x + 8, 0.01f);
    EXPECT_NEAR(SizeOf("ABC\nD").y, plain.y + 20, 0.01f);
}

TEST_F(Typesetting, CapitalsAreCentredInTheirBoxAndAlignedToItsEdges) {
    style.align = Align::Centre;
    EXPECT_LT(Distance(InkOf("HOLD", {300, 100}).Centre(), {150, 50}), 0.1f);
    style.align = Align::BottomRight;
    // The space at the end does not push the ink away from the right edge, yet the caret still
    // stands beyond the ink.
    EXPECT_NEAR(InkOf("HOLD ", {300, 100}).max.x, 300, 0.1f);
    EXPECT_GT(layout.Ink().min.y, 0);
    EXPECT_GT(layout.Caret().min.x, layout.Ink().max.x);
    EXPECT_TRUE(InkOf(" \n").IsEmpty());
    EXPECT_FALSE(layout.Caret().IsEmpty());
}

TEST_F(Typesetting, WhatDoesNotFitSpillsIsCutOrShrinks) {
    const char* text = "Papers for the next vehicle, please";
    const Vec2 box{200, 45};
    // The union with the box equals the box only if no ink sticks out of it.
    const auto fits = [&](const Rect& ink) { return Rect{{}, box}.Union(ink) == Rect{{}, box}; };
    EXPECT_FALSE(fits(InkOf(text, box)));

    for (const Overflow overflow : {Overflow::Shrink, Overflow::Ellipsis}) {
        style.overflow = overflow;
        EXPECT_TRUE(fits(InkOf(text, box)));
        EXPECT_NEAR(InkOf("HOLD", box).Height(), 20, 0.01f);
    }
    // The loop has left the style at Ellipsis. The second line finds no room in a height of 45, so
    // the first one ends with the mark.
    const Rect cut = InkOf("Papers for\nthe", box);
    EXPECT_EQ(cut, InkOf("Papers for…", box));
    style.wraps = false;
    EXPECT_TRUE(fits(InkOf(text, box)));
    style.overflow = Overflow::Shrink;
    // Shrinking has a floor: even in a box of 1 by 1 the capitals stay 10 high, half of their
    // usual 20.
    EXPECT_NEAR(InkOf("HOLD", {1, 1}).Height(), 10, 0.01f);
}

TEST_F(Typesetting, StrangeTextIsShownHarmlessly) {
    const auto font = Font::Default();
    for (std::string_view own = "AzñÑáÉü¿¡ë→•✕"; !own.empty();) {
        // Comparing fields tells which font supplied a glyph. TakeCharacter removes what it
        // returns from the view, which ends the loop.
        EXPECT_EQ(font->GlyphFor(TakeCharacter(own)).field, font->GlyphFor(U'A').field) << own;
    }
    EXPECT_EQ(font->GlyphFor(U'Ж').field, Font::Load("Fonts/PublicPixel SDF")->GlyphFor(U'A').field);
    EXPECT_FALSE(Font::Load("Fonts/Absent"));

    const Rect replacement = InkOf("\uFFFD");
    EXPECT_FALSE(replacement.IsEmpty());
    EXPECT_EQ(InkOf("\xFF"), replacement);
    EXPECT_EQ(InkOf("漢"), replacement);
    // The length is given because the text holds a zero byte, at which a plain literal would end.
    EXPECT_EQ(SizeOf(std::string_view("a\0\r\x1B\x7Fz", 6)), SizeOf("az"));
    EXPECT_GT(SizeOf("<b>a</b>").x, 4 * SizeOf("a").x);
}

TEST_F(Typesetting, AnOutlineSurroundsTheFacesWithoutCoveringAny) {
    style.size = 200;
    const Rect ink = InkOf("HH", kScreenSize);
    const auto lookAcross = [&] {
        Paint([&](Painter& painter) { layout.Draw(painter, {20, 0}, {}); });
        std::vector<bool> isFace;
        // A red outline has no green, so a face pixel that it covered would drop out of this row
        // of samples.
        for (int x = 0; x < 200; ++x) isFace.push_back(PixelAt({static_cast<float>(x), ink.min.y + 5}).g > 0.9f);
        return isFace;
    };
    const std::vector<bool> plain = lookAcross();
    EXPECT_THAT(plain, testing::Contains(true));

    // The layout is not set again, so the outline has to take effect at drawing alone.
    Font::Default()->outlineWidth = 0.5f;
    Font::Default()->outlineColor = Colors::kRed;
    EXPECT_EQ(lookAcross(), plain);
    EXPECT_THAT(PixelAt(ink.min + Vec2{10, -10}), LooksLike(Colors::kRed));
}

} // namespace
} // namespace Quillmere
