#pragma once

#include "engine/scene/Component.h"

namespace Quillmere {

class Canvas;
class SafeAreaController;
class UISafeAreaHandler;

/// Equips a scene with a `SafeAreaController` and, on request, its canvas with a `UISafeAreaHandler`.
class SafeAreaSetup : public Component {
public:
    bool setupOnStart = true;
    bool showDebugInfo = true;
    bool adjustCameraViewport = true;
    /// These three reach the controller at once, but count from the next time it applies itself.
    bool maintainGameAspectRatio = true;
    bool prioritizeWidth = true;
    bool compensateOrthographicSize = false;
    bool adjustUICanvas = false;
    /// The scene's first when absent.
    Ref<Canvas> targetCanvas;

    void ConfigureSafeArea();

    void Describe(Schema& schema) override;

private:
    void OnStart() override;
    void SetUpCamera();
    void SetUpCanvas();
    void Switch(bool enabled) const;

    Ref<SafeAreaController> _controller;
    Ref<UISafeAreaHandler> _handler;
};

} // namespace Quillmere
