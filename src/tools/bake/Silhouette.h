#pragma once

#include "tools/bake/Bitmap.h"

namespace Quillmere::Bake {

/// How near each pixel is to the solid part of a picture: 1 on it, and 0 at `reach` texels or at the picture's edge,
/// whichever comes first. With this a shader draws a soft outline from one sample, where a search would take dozens.
Bitmap SilhouetteOf(const Bitmap& picture, int reach);

} // namespace Quillmere::Bake
