/*
 * Sets an even scale at start from the box collider and the sprite, and leaves the object alone if
 * either is missing.
 */
#include "game/devtools/scene/AutoScaleToCollider.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"

namespace Quillmere {

void AutoScaleToCollider::OnStart() {
    const auto picture = Get<SpriteRenderer>();
    const auto box = Get<BoxCollider>();
    if (!picture || !picture->sprite || !box) return;
    const Vec2 ratio = box->size / picture->sprite.Size();
    // A 4 by 2 box and a 2 by 2 sprite give ratios 2 and 1; taking 2 covers both sides.
    const float scale = std::max(ratio.x, ratio.y);
    Object().localScale = {scale, scale};
}

} // namespace Quillmere
