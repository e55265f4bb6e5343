/*
 * Draws a whole frame: it gathers and sorts the running cameras and drawables, then lets each
 * camera paint the drawables on its layers into a draw list that the device submits. Debug shapes
 * and the overlay follow in one last pass, in screen pixels. All passes share one list, so each
 * must be submitted before the next reset. Reading a pixel or saving a picture aims the device
 * back at the screen first.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/device/Screen.h"
#include "engine/physics/Body.h"
#include "engine/render/Camera.h"
#include "engine/render/ColorGrading.h"
#include "engine/render/Drawable.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Painter.h"
#include "engine/render/Texture.h"
#include "engine/scene/DebugShapes.h"
#include "engine/scene/Find.h"

namespace Quillmere {

namespace {

constexpr float kDebugLinePixels = 3;

/// Fills a list with the running components of a type, by a key and then oldest first.
template <class T, class KeyOf>
void Gather(std::vector<T*>& list, KeyOf keyOf) {
    list.clear();
    ForEach<T>([&](T& component) {
        if (component.IsRunning()) list.push_back(&component);
    });
    // Ids break ties, so components with equal keys keep the same order from frame to frame, which
    // the sort alone does not promise.
    std::ranges::sort(list, {}, [&](const T* component) { return std::pair(keyOf(*component), component->Id()); });
}

Affine DrawnTransform(const SceneObject& object) {
    Affine transform = object.LocalToWorld();
    if (const Ref<Body> body = object.GetInParents<Body>()) transform.origin += body->DrawOffset();
    return transform;
}

Color GradingFor(const Camera& camera) {
    const Ref<ColorGrading> grading = camera.usesGrading ? Find<ColorGrading>() : nullptr;
    // White is the neutral factor, so a camera without a running grading keeps its colours.
    return grading && grading->IsRunning() ? grading->Tint() : Colors::kWhite;
}

void PaintDebugShapes(Painter& painter, const DebugShapes& shapes, const Camera& camera) {
    for (const DebugShapes::Segment& segment : shapes.Segments()) {
        const Vec2 from = camera.WorldToScreen(segment.from);
        const Vec2 along = camera.WorldToScreen(segment.to) - from;
        // The x axis spans the whole segment and the y axis is 3 pixels across it, so the
        // rectangle filled below becomes the line: from (10, 10) to (110, 10) it covers y from 8.5
        // to 11.5.
        painter.transform = {along, Vec2{-along.y, along.x}.Normalized() * kDebugLinePixels, from};
        painter.Fill({{0, -0.5f}, {1, 0.5f}}, segment.color);
    }
    // The overlay is painted with the same painter and expects plain screen pixels.
    painter.transform = {};
}

} // namespace

struct Renderer::Impl {
    GraphicsDevice device;
    DrawList list;
    std::vector<Camera*> cameras;
    std::vector<Drawable*> drawables;
    int drawCalls = 0;

    void AimAtScreen() { device.Aim(nullptr, Screen().Bounds()); }

    void DrawCamera(const Camera& camera) {
        const Rect pixels = camera.PixelArea();
        if (pixels.IsEmpty() || !(camera.halfHeight > 0)) return;
        const Color grading = GradingFor(camera);
        PaintWorld(camera, grading);
        // Only an overlay can be skipped when nothing was painted; any other camera must still
        // clear its area.
        if (camera.isOverlay && list.Batches().empty()) return;

        device.Aim(camera.target.get(), pixels);
        // A window must stay opaque, or the desktop would show through.
        if (!camera.isOverlay)
            device.Clear((camera.background * grading).WithAlpha(camera.target ? camera.background.a : 1));
        drawCalls += device.Submit(list);
    }

    void PaintWorld(const Camera& camera, Color grading) {
        list.Reset(camera.PixelArea());
        const Affine toPixels = camera.WorldToPixels();
        for (Drawable* drawable : drawables) {
            // Asked again after the gathering, because a drawable's own code may have stopped
            // another one in the meantime.
            if (!drawable->IsRunning() || !camera.layers.Contains(drawable->Object().layer)) continue;
            // A painter for each drawable keeps one's transform, clip and tint from reaching the
            // next.
            Painter painter(list, toPixels);
            painter.transform = DrawnTransform(drawable->Object());
            painter.tint = drawable->emissive ? Colors::kWhite : grading;
            Guarded([&] { drawable->Draw(painter); });
        }
    }
};

Renderer::Renderer() : _impl(std::make_unique<Impl>()) {}

Renderer::~Renderer() = default;

void Renderer::DrawFrame(const DebugShapes& shapes, const std::function<void(Painter&)>& drawOverlay) {
    Impl& impl = *_impl;
    Texture::ReleaseDiscarded();
    Gather(impl.cameras, [](const Camera& camera) { return camera.depth; });
    Gather(impl.drawables,
           [](const Drawable& drawable) { return std::pair(drawable.sortingLayer, drawable.sortingOrder); });

    impl.drawCalls = 0;
    impl.AimAtScreen();
    impl.device.Clear(Colors::kBlack);
    for (const Camera* camera : impl.cameras) impl.DrawCamera(*camera);

    impl.list.Reset(Screen().Bounds());
    Painter painter(impl.list, {});
    // Without a main camera the shapes have no place on the screen and are left out, while the
    // overlay is still painted.
    if (const Ref<Camera> camera = Camera::Main()) PaintDebugShapes(painter, shapes, *camera);
    if (drawOverlay) Guarded([&] { drawOverlay(painter); });
    impl.AimAtScreen();
    impl.drawCalls += impl.device.Submit(impl.list);
}

int Renderer::DrawCalls() const {
    return _impl->drawCalls;
}

void Renderer::Finish() {
    _impl->device.Finish();
}

Color Renderer::PixelAt(Vec2 point) {
    _impl->AimAtScreen();
    return _impl->device.PixelAt(point);
}

void Renderer::SaveScreenshot(const std::string& path) {
    _impl->AimAtScreen();
    _impl->device.SavePicture(path);
}

} // namespace Quillmere
