/*
 * Stacks an overlay camera one depth above the main camera, or above any camera when none is main.
 * A repeated call finds the overlay by its name and renews only its depth and flags; layers,
 * height and viewport are set once, at creation.
 */
#include "game/play/vehicles/TimersOverlayCameraSetup.h"

#include "engine/render/Camera.h"
#include "engine/scene/Find.h"

namespace Quillmere::TimersOverlayCameraSetup {

namespace {

constexpr std::string_view kObjectName = "TimersOverlayCamera";

} // namespace

void Install() {
    const Ref<Camera> base = Camera::Main() ? Camera::Main() : Find<Camera>();
    if (!base) return;

    Ref<Camera> overlay = FindIf<Camera>([](Camera& camera) { return camera.Name() == kObjectName; });
    if (!overlay) {
        overlay = CreateObjectWith<Camera>(kObjectName, base);
        overlay->layers = {Layer::UI};
        overlay->halfHeight = base->halfHeight;
        overlay->viewport = base->viewport;
    }
    overlay->depth = base->depth + 1;
    overlay->isOverlay = true;
    overlay->usesGrading = false;
    base->isOverlay = false;
}

} // namespace Quillmere::TimersOverlayCameraSetup
