#pragma once

#include <memory>
#include <optional>

#include "engine/core/Color.h"
#include "engine/render/Sprite.h"

namespace Quillmere {

class DrawList;
class Material;
struct Brush;

/// Collects quads, in drawing order, into as few draw calls as it can. Rectangles are in the space of `transform`.
class Painter {
public:
    /// Which part of a distance field is painted. Distances are in the field's own values, which rise inwards.
    struct Contour {
        float level = 0;
        /// The distance over which the paint fades out.
        float fade = 1;
    };

    /// `toPixels` goes on from the space that `transform` leads to.
    Painter(DrawList& list, const Affine& toPixels) : _list(list), _toPixels(toPixels) {}

    /// To the world inside a camera's pass, and to screen pixels in the overlay pass.
    Affine transform;
    /// Cuts off what lies outside a rectangle in the space that `transform` leads to. It never splits a batch.
    std::optional<Rect> clip;
    /// Multiplies every colour.
    Color tint;

    void Fill(const Rect& area, Color color);
    /// Stretches `part` of a sprite, given in fractions of it, over an area.
    void Draw(const Sprite& sprite, const Rect& area, Color color, const Rect& part = kUnitRect,
              const Material* material = nullptr);
    /// Stretches only the middle of a sprite, keeping its border at its own size: one unit to a pixel of the SVG.
    /// A large middle of one colour costs no more than a `Fill`.
    void DrawSliced(const Sprite& sprite, const Rect& area, Color color);
    void Draw(const std::shared_ptr<Texture>& texture, const Rect& area, Color color);
    /// Paints what lies inside a contour of the part `uv` of a one-channel texture.
    void DrawField(Texture& field, const Rect& uv, const Rect& area, Color color, Contour contour);

    /// How many pixels one unit of the rectangles covers.
    float PixelsPerUnit() const;

private:
    void AddQuad(Brush brush, const Rect& area, const Rect& uv, Color color, Vec2 ramp = {});

    DrawList& _list;
    Affine _toPixels;
};

} // namespace Quillmere
