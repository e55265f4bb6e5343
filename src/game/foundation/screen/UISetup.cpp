/*
 * Creates a screen canvas and a main camera where the scene lacks them, each under its own switch,
 * and offers static lookups to other code. The lookups create nothing, so a caller must be ready
 * for an empty reference.
 */
#include "game/foundation/screen/UISetup.h"

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/ui/Ui.h"

namespace Quillmere {

namespace {

void CreateCanvas() {
    const auto canvas = Ui::ScreenCanvas("GameCanvas", 1, Canvas::Scaling::Match);
    canvas->referenceSize = {1920, 1080};
    canvas->match = 0.5f;
}

void CreateCamera() {
    const auto camera = CreateObjectWith<Camera>("Main Camera");
    camera->Object().tag = Camera::kMainTag;
    camera->halfHeight = 10;
}

} // namespace

Ref<Canvas> UISetup::FindCanvas() {
    // Canvases in any other mode are passed over, so a scene that has only those counts as having
    // none.
    return FindIf<Canvas>([](const Canvas& canvas) { return canvas.mode == Canvas::Mode::Screen; });
}

Ref<Canvas> UISetup::GetGameCanvas() {
    const Ref<Canvas> canvas = FindCanvas();
    Log::WarningIf(!canvas, "No Canvas found in scene!");
    return canvas;
}

Ref<Camera> UISetup::GetMainCamera() {
    const Ref<Camera> camera = Camera::Main();
    Log::WarningIf(!camera, "No Main Camera found in scene!");
    return camera;
}

void UISetup::OnCreate() {
    // Uses the silent lookup, since a missing canvas is an expected case here. An existing canvas
    // keeps its own settings.
    if (createCanvasIfMissing && !FindCanvas()) CreateCanvas();
    if (setupCameraForUI && !Camera::Main()) CreateCamera();
}

void UISetup::Describe(Schema& schema) {
    schema.Field("createCanvasIfMissing", createCanvasIfMissing).Field("setupCameraForUI", setupCameraForUI);
}

} // namespace Quillmere
