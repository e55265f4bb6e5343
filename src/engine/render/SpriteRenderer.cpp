/*
 * Draws a sprite at its object's place, applying one and the same mirroring to the picture and to
 * its world box so that they agree.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/Painter.h"
#include "engine/scene/Schema.h"

namespace Quillmere {

namespace {

Affine Mirror(bool flipped) {
    // A factor of -1 turns x = 2 into -2, mirroring about the pivot.
    return {.xAxis = {flipped ? -1.0f : 1.0f, 0}};
}

} // namespace

Rect SpriteRenderer::Bounds() const {
    return (Object().LocalToWorld() * Mirror(flipX)).Apply(sprite.Bounds());
}

void SpriteRenderer::Draw(Painter& painter) {
    painter.transform = painter.transform * Mirror(flipX);
    painter.Draw(sprite, sprite.Bounds(), color, kUnitRect, emissive ? nullptr : material.get());
}

void SpriteRenderer::Describe(Schema& schema) {
    Drawable::Describe(schema);
    schema.Field("sprite", sprite).Field("color", color).Field("flipX", flipX);
}

} // namespace Quillmere
