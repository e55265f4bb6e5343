#pragma once

#include <string>

#include "tools/bake/PixelFont.h"

namespace Quillmere::Bake {

/// Writes a font's distance field and its measures as "typefaces/<name>.gray" and ".json" in the output folder.
void BakeTypeface(const PixelFont& font, const std::string& name, const std::string& outputFolder);

} // namespace Quillmere::Bake
