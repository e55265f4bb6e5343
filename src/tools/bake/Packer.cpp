/*
 * Packs by a skyline: a rectangle rests on the highest column below it, and gaps it covers are
 * lost for good.
 */
#include "tools/bake/Packer.h"

#include <algorithm>

#include "engine/core/Numbers.h"

namespace Quillmere::Bake {

std::optional<Packer::Spot> Packer::Place(int width, int height) {
    std::optional<Spot> best;
    for (int x = 0; x + width <= Count(_skyline); ++x) {
        // On level ground, starting one column further left is at least as low, and was tried
        // already.
        if (x > 0 && _skyline[x] == _skyline[x - 1]) continue;
        const int y = *std::max_element(_skyline.begin() + x, _skyline.begin() + x + width);
        if (y + height <= _height && (!best || y < best->y)) best = {x, y};
    }
    if (!best) return std::nullopt;
    std::fill_n(_skyline.begin() + best->x, width, best->y + height);
    _usedWidth = std::max(_usedWidth, best->x + width);
    return best;
}

int Packer::UsedHeight() const {
    return *std::ranges::max_element(_skyline);
}

} // namespace Quillmere::Bake
