#pragma once

#include "engine/scene/Component.h"

namespace Quillmere {

class Camera;
class Canvas;

/// Gives a scene the canvas, and on request the camera, that it lacks.
class UISetup : public Component {
public:
    bool createCanvasIfMissing = true;
    bool setupCameraForUI = false;

    /// The scene's first screen canvas, if it has one.
    static Ref<Canvas> FindCanvas();
    /// These warn when the scene has none.
    static Ref<Canvas> GetGameCanvas();
    static Ref<Camera> GetMainCamera();

    void Describe(Schema& schema) override;

private:
    void OnCreate() override;
};

} // namespace Quillmere
