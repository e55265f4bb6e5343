/*
 * Draws a sprite, or a plain fill when there is none, and derives the natural size from the sprite
 * alone.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/core/Numbers.h"
#include "engine/render/Painter.h"
#include "engine/scene/Schema.h"

namespace Quillmere {

namespace {

constexpr float kCanvasUnitsPerSpriteUnit = 100;

} // namespace

void Image::Paint(Painter& painter, const Rect& area, Color tint) {
    // Only `Filled` narrows the width: a `fillAmount` of 0.25 shows the left quarter of both the
    // area and the sprite, and 0 draws nothing.
    const Vec2 shown{mode == Mode::Filled ? Clamp01(fillAmount) : 1, 1};
    const Rect filled{area.min, area.At(shown)};
    if (filled.IsEmpty()) return;
    if (!sprite) return painter.Fill(filled, tint);

    const Vec2 stretch = area.Size() / sprite.Size();
    switch (mode) {
        case Mode::Fit:
            return painter.Draw(sprite, Rect::Around(area.Centre(), sprite.Size() * std::min(stretch.x, stretch.y)),
                                tint);
        // The larger stretch sets the scale and the other axis is cropped evenly about the centre.
        // A 2 by 1 sprite in a 100 by 100 area has stretches 50 and 100, so the middle half of its
        // width is shown.
        case Mode::Cover:
            return painter.Draw(sprite, area, tint,
                                Rect::Around({0.5f, 0.5f}, stretch / std::max(stretch.x, stretch.y)));
        case Mode::Sliced: return painter.DrawSliced(sprite, area, tint);
        case Mode::Stretch:
        case Mode::Filled: return painter.Draw(sprite, filled, tint, {{}, shown});
    }
}

Vec2 Image::NaturalSize(float /*maxWidth*/) {
    return sprite ? sprite.Size() * kCanvasUnitsPerSpriteUnit : Vec2{};
}

// Packs both sides into one number: 100 by 50 gives 500100.
int Image::Revision() {
    constexpr float kWidestSprite = 10000;
    const Vec2 size = NaturalSize(0);
    return RoundToInt(size.x + size.y * kWidestSprite);
}

void Image::Describe(Schema& schema) {
    Graphic::Describe(schema);
    schema.Field("sprite", sprite).Field("mode", mode).Field("fillAmount", fillAmount);
}

} // namespace Quillmere
