#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Quillmere {

/// Capture mode: hides the HUD, the panels and the traffic lights, for a clean recording of the road. Only what exists
/// on entering is hidden. It lasts until it is toggled off or the scene is left.
class VideoModeManager : public Component {
public:
    bool enableVideoMode = true;

    /// Before the manager's first frame nothing is hidden yet, so a toggle then always enters the mode.
    void ToggleVideoMode();

    void Describe(Schema& schema) override;

private:
    void OnStart() override;
    void OnDestroy() override;

    void EnterCaptureMode();
    void HideInterface();
    void HideTrafficLights();
    void Conceal(ObjectArg object);
    void RestoreNormalMode();

    bool _capturing = false;
    std::vector<Ref<SceneObject>> _hidden;
};

} // namespace Quillmere
