/*
 * Works out how a camera maps the world to pixels. PixelArea is the base: WorldToPixels and
 * VisibleArea derive from it, and the conversions of points from those two. Nothing is cached, so
 * a new target, viewport or screen size counts at once.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/device/Screen.h"
#include "engine/render/Texture.h"
#include "engine/scene/Find.h"
#include "engine/scene/Schema.h"

namespace Quillmere {

namespace {

Vec2 Rounded(Vec2 point) {
    return {std::round(point.x), std::round(point.y)};
}

} // namespace

Ref<Camera> Camera::Main() {
    return FindIf<Camera>([](Camera& camera) { return camera.IsRunning() && camera.Object().tag == kMainTag; });
}

Rect Camera::PixelArea() const {
    const Vec2 size =
        target ? Vec2{static_cast<float>(target->Width()), static_cast<float>(target->Height())} : Screen().size;
    // Rounds the corners and not the size, so viewports that share an edge meet without a gap.
    return {Rounded(viewport.min * size), Rounded(viewport.max * size)};
}

Affine Camera::WorldToPixels() const {
    const Rect pixels = PixelArea();
    // An area 1000 pixels high with a halfHeight of 5 gives 100 pixels to a unit.
    const float scale = pixels.Height() / (2 * halfHeight);
    return {{scale, 0}, {0, scale}, pixels.Centre() - Position() * scale};
}

Rect Camera::VisibleArea() const {
    const Rect pixels = PixelArea();
    // The lower limit avoids a division by zero when the area has no height.
    const float aspect = pixels.Width() / std::max(pixels.Height(), 1.0f);
    return Rect::Around(Position(), Vec2{aspect, 1} * (2 * halfHeight));
}

Vec2 Camera::WorldToScreen(Vec2 world) const {
    return WorldToPixels().Apply(world);
}

Vec2 Camera::ScreenToWorld(Vec2 pixels) const {
    return WorldToPixels().Inverse().Apply(pixels);
}

Vec2 Camera::WorldToViewport(Vec2 world) const {
    const Rect visible = VisibleArea();
    return (world - visible.min) / visible.Size();
}

void Camera::Describe(Schema& schema) {
    schema.Field("halfHeight", halfHeight).Field("background", background).Field("isOverlay", isOverlay);
    schema.Field("depth", depth).Field("layers", layers).Field("viewport", viewport).Field("usesGrading", usesGrading);
}

} // namespace Quillmere
