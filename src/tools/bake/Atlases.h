#pragma once

#include <string>

namespace Quillmere::Bake {

/// Packs the sprites below a folder into pages, and writes those and "index.json" into "atlases" in the output folder.
void BakeAtlases(const std::string& spriteFolder, const std::string& outputFolder);

} // namespace Quillmere::Bake
