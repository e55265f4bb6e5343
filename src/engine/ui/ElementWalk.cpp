/*
 * Gives a walk its starting element and paints the elements it meets. Transform, clip, alpha and
 * switches arrive already combined with those of the ancestors, so painting looks only at the
 * element's own graphic, mask and button.
 */
#include "engine/ui/ElementWalk.h"

#include "engine/device/Screen.h"
#include "engine/render/Painter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"

namespace Quillmere {

PlacedElement PlacedElement::RootOf(const Canvas& canvas) {
    UiRect& rect = *canvas.GetOrAdd<UiRect>();
    return {.rect = &rect, .canvas = &canvas, .size = rect.CurrentSize(), .transform = rect.ToScreen()};
}

// Needs a graphic if the canvas area differs from the screen, which Paint checks beforehand.
Rect PlacedElement::GraphicArea() const {
    constexpr float kTolerancePixels = 0.5f;
    const Rect screen = Screen().Bounds();
    const Rect area = canvas->mode == Canvas::Mode::Screen ? canvas->Area() : screen;
    if (area == screen || !rect->GetParts().graphic->IsBackdrop()) return {{}, size};

    Rect bounds = Bounds();
    // Only the lower and upper edges are extended. If the safe area ends at 2300 on a screen 2400
    // high, a top at 2299.7 moves to 2400.
    if (std::abs(bounds.min.y - area.min.y) < kTolerancePixels) bounds.min.y = screen.min.y;
    if (std::abs(bounds.max.y - area.max.y) < kTolerancePixels) bounds.max.y = screen.max.y;
    return transform.Inverse().Apply(bounds);
}

void PlacedElement::Paint(Painter& painter) const {
    const UiRect::Parts& parts = rect->GetParts();
    Graphic* graphic = parts.graphic;
    if (!graphic || !graphic->IsEnabled() || (parts.mask && !parts.mask->showsGraphic) || IsMaskedOut()) return;
    Color tint = parts.button ? graphic->color * parts.button->CurrentTint(interactable) : graphic->color;
    tint.a *= alpha;
    if (tint.a <= 0) return;

    painter.transform = transform;
    painter.clip = clip;
    const Rect area = GraphicArea();
    // Four diagonal copies go beneath the graphic and fade with it.
    if (const auto& outline = graphic->outline) {
        for (const Vec2 corner : {Vec2{-1, -1}, Vec2{-1, 1}, Vec2{1, -1}, Vec2{1, 1}}) {
            const Vec2 shift = outline->distance * corner;
            graphic->Paint(painter, {area.min + shift, area.max + shift},
                           outline->color.WithAlpha(outline->color.a * tint.a));
        }
    }
    graphic->Paint(painter, area, tint);
    painter.clip.reset();
}

} // namespace Quillmere
