#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Math.h"

namespace Quillmere::Bake {

/// Pixels of one or four bytes, in rows from the bottom.
struct Bitmap {
    int width = 0;
    int height = 0;
    int channels = 1;
    std::vector<std::uint8_t> bytes;

    static Bitmap Blank(int width, int height, int channels = 1);

    std::uint8_t* At(int x, int y) { return &bytes[(static_cast<std::size_t>(y) * width + x) * channels]; }
    const std::uint8_t* At(int x, int y) const { return &bytes[(static_cast<std::size_t>(y) * width + x) * channels]; }
    bool Contains(int x, int y) const { return x >= 0 && x < width && y >= 0 && y < height; }

    /// Copies a bitmap in, and repeats its edges for `rim` pixels around it so that filtering sees no neighbour.
    void Paste(const Bitmap& source, int left, int bottom, int rim);
    /// The fractions of this bitmap that some of its pixels cover.
    Rect UvOf(int left, int bottom, int columns, int rows) const;
    /// Writes the bytes as they are, and gives the entry that `Texture::FromPage` reads.
    Json SaveAsPage(const std::string& outputFolder, const std::string& file) const;
};

/// A value from 0 to 1 as a byte.
std::uint8_t ToByte(float value);
Json ToJson(Vec2 point);
Json ToJson(const Rect& rect);

/// These throw when they fail.
std::string ReadSource(const std::string& path);
void WriteOutput(const std::string& path, std::string_view contents);

} // namespace Quillmere::Bake
