/*
 * Wires up safe-area handling from one set of fields: a controller component for the camera's
 * viewport and a handler component for a canvas. Configuration runs at start or by command and
 * keeps references to the components it found or created. The enable and disable commands work
 * through those references, so a part that was never configured is passed over. The other commands
 * write measurements to the log and change nothing in the scene.
 */
#include "game/foundation/screen/SafeAreaSetup.h"

#include "engine/Engine.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/foundation/screen/SafeAreaController.h"
#include "game/foundation/screen/UISafeAreaHandler.h"
#include "game/foundation/screen/UISetup.h"

namespace Quillmere {

namespace {

std::string ToText(const Rect& rect) {
    return fmt::format("(x {}, y {}, {} x {})", rect.min.x, rect.min.y, rect.Width(), rect.Height());
}

void LogScreen(const ScreenState& screen) {
    Log::Info("[SafeArea] Pantalla {} x {}, aspecto {:.3f}, área segura {}", screen.size.x, screen.size.y,
              screen.size.x / screen.size.y, ToText(screen.SafeArea()));
}

// Looks the canvas up with FindCanvas, not GetGameCanvas, so a scene without one merely loses that
// log line and gets no warning.
void ShowInfo() {
    LogScreen(Screen());
    if (const auto camera = Camera::Main())
        Log::Info("[SafeArea] Cámara: viewport {}, tamaño {}", ToText(camera->viewport), camera->halfHeight);
    if (const auto canvas = UISetup::FindCanvas())
        Log::Info("[SafeArea] Canvas: {} ({})", canvas->Name(), NameOf(canvas->mode));
}

void TestDifferentResolutions() {
    // The screen states are built by hand, so the device's own stays untouched. The first two
    // sizes share the aspect 0.5625, and the third is narrower, at about 0.462.
    for (const Vec2 size : {Vec2{1080, 1920}, Vec2{1440, 2560}, Vec2{828, 1792}})
        LogScreen({.size = size, .topInset = 34, .bottomInset = 47});
}

} // namespace

void SafeAreaSetup::ConfigureSafeArea() {
    if (adjustCameraViewport) SetUpCamera();
    if (adjustUICanvas) SetUpCanvas();
    // Comes last so that the report reads the scene after both set-up steps.
    if (showDebugInfo) ShowInfo();
}

void SafeAreaSetup::OnStart() {
    if (setupOnStart) ConfigureSafeArea();
}

void SafeAreaSetup::SetUpCamera() {
    // A second configuration finds the controller again instead of adding another, and overwrites
    // its fields with the ones here.
    _controller = FindOrCreate<SafeAreaController>();
    _controller->enableSafeArea = true;
    _controller->maintainAspectRatio = maintainGameAspectRatio;
    _controller->prioritizeWidth = prioritizeWidth;
    _controller->compensateOrthographicSize = compensateOrthographicSize;
}

void SafeAreaSetup::SetUpCanvas() {
    // An assigned canvas wins. Otherwise the lookup takes the scene's first screen canvas and logs
    // a warning if there is none.
    const Ref<Canvas> canvas = targetCanvas ? targetCanvas : UISetup::GetGameCanvas();
    if (!canvas) return;
    canvas->fitsSafeArea = false; // or the insets would count twice
    _handler = canvas->GetOrAdd<UISafeAreaHandler>();
    // Both switches must be set before SetPadding, because that call applies the handler and moves
    // the children in the same pass.
    _handler->enableUISafeArea = true;
    _handler->applyToAllChildren = true;
    _handler->SetPadding(50, 20, 20, 20);
}

// Either reference is empty until its part has been configured, hence the separate checks.
void SafeAreaSetup::Switch(bool enabled) const {
    if (_controller) _controller->SetSafeAreaEnabled(enabled);
    if (_handler) _handler->SetUISafeAreaEnabled(enabled);
    Log::Info("[SafeArea] Área segura {}", enabled ? "activada" : "desactivada");
}

void SafeAreaSetup::Describe(Schema& schema) {
    schema.Field("setupOnStart", setupOnStart).Field("showDebugInfo", showDebugInfo);
    schema.Field("adjustCameraViewport", adjustCameraViewport)
        .Field("maintainGameAspectRatio", maintainGameAspectRatio);
    schema.Field("prioritizeWidth", prioritizeWidth).Field("compensateOrthographicSize", compensateOrthographicSize);
    schema.Field("adjustUICanvas", adjustUICanvas).Field("targetCanvas", targetCanvas);
    schema.Command("ConfigureSafeArea", [this] { ConfigureSafeArea(); });
    schema.Command("EnableSafeArea", [this] { Switch(true); });
    schema.Command("DisableSafeArea", [this] { Switch(false); });
    schema.Command("ShowInfo", ShowInfo).Command("TestDifferentResolutions", TestDifferentResolutions);
}

} // namespace Quillmere
