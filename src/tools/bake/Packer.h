#pragma once

#include <optional>
#include <vector>

namespace Quillmere::Bake {

/// Finds room for rectangles on a page, each as low as it can lie. It wastes least when the tallest come first.
class Packer {
public:
    struct Spot {
        int x = 0;
        int y = 0;
    };

    Packer(int width, int height) : _skyline(width), _height(height) {}

    /// Nothing when the page has no room for it.
    std::optional<Spot> Place(int width, int height);
    int UsedWidth() const { return _usedWidth; }
    int UsedHeight() const;

private:
    /// How high each column is filled.
    std::vector<int> _skyline;
    int _height;
    int _usedWidth = 0;
};

} // namespace Quillmere::Bake
