#pragma once

#include <string>
#include <vector>

#include "tools/bake/Bitmap.h"

namespace Quillmere::Bake {

/// An SVG file, rasterised with the settings of its group's "sprites.json".
struct SpriteSource {
    std::string name;
    std::string atlas;
    /// Premultiplied.
    Bitmap picture;
    float density = 1;
    /// Its entry in the index, so far without its place in the atlas.
    Json entry;

    /// Everything below a folder, by name. Throws, naming the file, when one is malformed.
    static std::vector<SpriteSource> LoadAll(const std::string& folder);
};

} // namespace Quillmere::Bake
