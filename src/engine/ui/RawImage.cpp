/*
 * Draws its texture over the whole area, or nothing without one.
 */
#include "engine/ui/RawImage.h"

#include "engine/render/Painter.h"

namespace Quillmere {

void RawImage::Paint(Painter& painter, const Rect& area, Color tint) {
    if (texture) painter.Draw(texture, area, tint);
}

} // namespace Quillmere
