#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace Quillmere {

class Material;
class Texture;

constexpr Color Premultiplied(Color color) {
    const float alpha = Clamp01(color.a);
    return (color * alpha).WithAlpha(alpha);
}

struct Vertex {
    /// In pixels of the screen or the target.
    Vec2 position;
    Vec2 uv;
    /// Premultiplied.
    Color color;
    /// For a distance field: the coverage is its value times x, plus y.
    Vec2 ramp;
};

/// Everything that must be the same throughout a draw call.
struct Brush {
    enum class Kind { Solid, Picture, Field };

    Kind kind = Kind::Solid;
    Texture* texture = nullptr;
    /// These two come together, with a picture.
    const Material* material = nullptr;
    Texture* silhouette = nullptr;
    /// Hides what is behind it, so it needs no blending.
    bool opaque = false;

    bool Matches(const Brush& other) const;
};

/// The triangles of one pass, sorted into batches. A shape joins the earliest batch of its brush that is drawn no
/// sooner than everything it overlaps. The picture is that of drawing in order, but a list of many rows, each with a
/// panel, an icon and a text, takes three draw calls; and each kind of brush can keep a shader that does nothing else.
class DrawList {
public:
    struct Batch {
        Brush brush;
        std::vector<Vertex> vertices;
    };

    /// Starts again, keeping its memory. Shapes that lie outside `view` are dropped.
    void Reset(const Rect& view);
    /// Adds a convex polygon.
    void Add(Brush brush, std::span<const Vertex> corners);

    std::span<const Batch> Batches() const { return {_batches.data(), _batchCount}; }

private:
    static constexpr int kColumns = 96;
    static constexpr int kRows = 160;

    std::size_t Claim(const Brush& brush, const Rect& bounds);

    Rect _view;
    std::vector<Batch> _batches;
    std::size_t _batchCount = 0;
    /// For each cell of a grid over the view, the last batch that draws in it.
    std::array<std::array<std::uint16_t, kColumns>, kRows> _topBatch{};
};

} // namespace Quillmere
