/*
 * Sorts convex polygons into batches by brush without changing the picture that drawing in order
 * would give. Add drops what lies outside the view, and Claim finds a batch through a grid that
 * remembers the last batch in each cell. Reset must come first, as the grid is laid over its view.
 */
#include "engine/render/DrawList.h"

#include <algorithm>

#include "engine/core/Numbers.h"
#include "engine/render/Material.h"

namespace Quillmere {

namespace {

/// Going without blending takes a batch of its own, which pays only for a shape that covers this much of the view.
constexpr float kLeastUnblendedShare = 0.1f;

float AreaOf(const Rect& rect) {
    return rect.Width() * rect.Height();
}

Rect BoundsOf(std::span<const Vertex> corners) {
    Rect bounds{corners.front().position, corners.front().position};
    for (const Vertex& corner : corners) {
        bounds.min = {std::min(bounds.min.x, corner.position.x), std::min(bounds.min.y, corner.position.y)};
        bounds.max = {std::max(bounds.max.x, corner.position.x), std::max(bounds.max.y, corner.position.y)};
    }
    return bounds;
}

int CellOf(float fraction, int cellCount) {
    // A fraction of 1 would give cell 96 of 96, one past the end, so it is held at 95.
    return Clamp(Saturate<int>(fraction * static_cast<float>(cellCount)), 0, cellCount - 1);
}

} // namespace

bool Brush::Matches(const Brush& other) const {
    if (kind != other.kind || texture != other.texture || opaque != other.opaque) return false;
    return material == other.material || (material && other.material && *material == *other.material);
}

void DrawList::Reset(const Rect& view) {
    _view = view;
    // With a single batch every cell still holds 0, so there is nothing to clear.
    if (_batchCount > 1) _topBatch = {};
    _batchCount = 0;
}

void DrawList::Add(Brush brush, std::span<const Vertex> corners) {
    if (corners.size() < 3) return;
    const Rect bounds = BoundsOf(corners).Intersection(_view);
    if (bounds.IsEmpty()) return;
    // In a view of 1000 by 1000, a shape of 300 by 300 covers 9% and is blended after all.
    if (AreaOf(bounds) < kLeastUnblendedShare * AreaOf(_view)) brush.opaque = false;

    std::vector<Vertex>& vertices = _batches[Claim(brush, bounds)].vertices;
    for (std::size_t i = 2; i < corners.size(); ++i) {
        // A fan around the first corner: four corners give the triangles 0-1-2 and 0-2-3.
        vertices.insert(vertices.end(), {corners.front(), corners[i - 1], corners[i]});
    }
}

std::size_t DrawList::Claim(const Brush& brush, const Rect& bounds) {
    const Vec2 low = (bounds.min - _view.min) / _view.Size();
    const Vec2 high = (bounds.max - _view.min) / _view.Size();
    const int left = CellOf(low.x, kColumns);
    const int right = std::max(left, CellOf(high.x, kColumns)) + 1;
    const std::span rows(_topBatch.begin() + CellOf(low.y, kRows), _topBatch.begin() + CellOf(high.y, kRows) + 1);

    std::size_t index = 0;
    for (const auto& row : rows) {
        // The search starts at the latest batch beneath the shape: over cells with 0 and 2 it
        // starts at 2, since joining batch 1 could put the shape under something it should cover.
        index = std::max<std::size_t>(index, *std::max_element(row.begin() + left, row.begin() + right));
    }
    while (index < _batchCount && !_batches[index].brush.Matches(brush)) ++index;
    if (index == _batchCount) {
        if (_batchCount++ == _batches.size()) _batches.emplace_back();
        _batches[index].brush = brush;
        // A batch from before the last Reset is reused with its memory, so its old triangles must
        // go.
        _batches[index].vertices.clear();
    }
    for (auto& row : rows) std::fill(row.begin() + left, row.begin() + right, index);
    return index;
}

} // namespace Quillmere
