/*
 * Turns rectangles into coloured or textured quads in pixels and adds them to the draw list.
 * Fills, sprites, textures and fields choose a brush and texture coordinates, then meet in
 * AddQuad, which tints, transforms, clips and converts to pixels in that order. Sliced sprites are
 * first split into nine cells, which go back through the plain sprite or fill path. Transform,
 * clip and tint are public state read at each call, so they must be set beforehand.
 */
#include "engine/render/Painter.h"

#include <algorithm>
#include <array>

#include "engine/render/DrawList.h"
#include "engine/render/SpriteData.h"

namespace Quillmere {

namespace {

/// A quad, which gains at most one corner from each side of a clipping rectangle.
class Polygon {
public:
    void Add(const Vertex& corner) {
        if (_count < _corners.size()) _corners[_count++] = corner;
    }
    std::span<Vertex> Corners() { return {_corners.data(), _count}; }

    void Clip(const Rect& rect) {
        KeepBeyond({1, 0}, rect.min.x);
        KeepBeyond({-1, 0}, -rect.max.x);
        KeepBeyond({0, 1}, rect.min.y);
        KeepBeyond({0, -1}, -rect.max.y);
    }

private:
    // Keeps the part whose distance along the direction is at least the limit, and adds a corner
    // where an edge crosses it. A maximum is passed negated: for max.x 10, a corner at x 12 has
    // depth -12 + 10 = -2 and is cut off. When nothing remains the polygon is empty, and later
    // sides leave it so.
    void KeepBeyond(Vec2 direction, float limit) {
        const auto depthOf = [&](const Vertex& corner) { return Dot(corner.position, direction) - limit; };
        if (std::ranges::all_of(Corners(), [&](const Vertex& corner) { return depthOf(corner) >= 0; })) return;

        Polygon kept;
        for (std::size_t i = 0; i < _count; ++i) {
            const Vertex& from = _corners[i];
            const Vertex& to = _corners[(i + 1) % _count];
            if (depthOf(from) >= 0) kept.Add(from);
            if ((depthOf(from) >= 0) == (depthOf(to) >= 0)) continue;
            // Depths 3 and -1 give t = 0.75, the point where the edge meets the limit. Colour and
            // ramp need no blending, as AddQuad gives every corner the same.
            const float t = InverseLerp(depthOf(from), depthOf(to), 0);
            kept.Add({Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t), from.color, from.ramp});
        }
        *this = kept;
    }

    std::array<Vertex, 8> _corners;
    std::size_t _count = 0;
};

constexpr std::array<Vec2, 4> kCornerFractions{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};

/// The factor that makes two borders fit a length.
float BorderScale(float borders, float length) {
    return borders > length && length > 0 ? length / borders : 1;
}

/// A plain fill is far cheaper to draw than a texture, but may take a batch of its own.
bool IsWorthFilling(Vec2 pixels) {
    constexpr float kLeastPixels = 500000;
    return pixels.x * pixels.y >= kLeastPixels;
}

/// The cell in a column and a row of a three-by-three grid.
Rect CellOf(const std::array<Vec2, 4>& cuts, int column, int row) {
    return {{cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y}};
}

} // namespace

void Painter::Fill(const Rect& area, Color color) {
    AddQuad({.opaque = true}, area, {}, color);
}

void Painter::Draw(const Sprite& sprite, const Rect& area, Color color, const Rect& part, const Material* material) {
    if (!sprite) return;
    const Sprite::Data& data = sprite.GetData();
    // A material's shader decides its own alpha, so a sprite drawn with one never counts as
    // opaque.
    const Brush brush{Brush::Kind::Picture, data.texture.get(), material, material ? data.silhouette.get() : nullptr,
                      data.opaque && !material};
    AddQuad(brush, area, {data.uv.At(part.min), data.uv.At(part.max)}, color);
}

void Painter::DrawSliced(const Sprite& sprite, const Rect& area, Color color) {
    if (!sprite) return;
    const Sprite::Data& data = sprite.GetData();
    const Vec2 borders = data.lowBorder + data.highBorder;
    // One scale for both directions keeps the corners in proportion: borders of 30 in a width of
    // 20 shrink to 2/3 in height as well, even when the height has room.
    const float scale = std::min(BorderScale(borders.x, area.Width()), BorderScale(borders.y, area.Height()));
    const std::array cuts{area.min, area.min + data.lowBorder * scale, area.max - data.highBorder * scale, area.max};
    const std::array parts{kUnitRect.min, data.lowBorder / data.authoredSize,
                           kUnitRect.max - data.highBorder / data.authoredSize, kUnitRect.max};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect cell = CellOf(cuts, column, row);
            if (row == 1 && column == 1 && data.plainMiddle && IsWorthFilling(cell.Size() * PixelsPerUnit())) {
                Fill(cell, *data.plainMiddle * color);
            } else {
                Draw(sprite, cell, color, CellOf(parts, column, row));
            }
        }
    }
}

void Painter::Draw(const std::shared_ptr<Texture>& texture, const Rect& area, Color color) {
    if (texture) AddQuad({Brush::Kind::Picture, texture.get()}, area, kUnitRect, color);
}

void Painter::DrawField(Texture& field, const Rect& uv, const Rect& area, Color color, Contour contour) {
    // As a factor and an offset these map a value v to (v - level) / fade + 0.5: with level 2 and
    // fade 4, the values 0, 2 and 4 give 0, 0.5 and 1. The fade must not be 0.
    AddQuad({Brush::Kind::Field, &field}, area, uv, color, {1 / contour.fade, 0.5f - contour.level / contour.fade});
}

float Painter::PixelsPerUnit() const {
    return _toPixels.ApplyToDirection(transform.yAxis).Length();
}

void Painter::AddQuad(Brush brush, const Rect& area, const Rect& uv, Color color, Vec2 ramp) {
    const Color paint = Premultiplied(color * tint);
    if (paint.a == 0 || area.Width() == 0 || area.Height() == 0) return;
    if (paint.a < 1) brush.opaque = false;

    Polygon polygon;
    for (const Vec2 corner : kCornerFractions)
        polygon.Add({transform.Apply(area.At(corner)), uv.At(corner), paint, ramp});
    // The clip is in the space that transform leads to, so it must come after that step and before
    // the step to pixels.
    if (clip) polygon.Clip(*clip);
    for (Vertex& corner : polygon.Corners()) corner.position = _toPixels.Apply(corner.position);
    _list.Add(brush, polygon.Corners());
}

} // namespace Quillmere
