#pragma once

#include "engine/scene/Component.h"

namespace Quillmere {

class Camera;

/// Keeps the main camera's viewport inside the device's safe area.
class SafeAreaController : public Component {
public:
    bool enableSafeArea = true;
    /// Trims the viewport towards the screen's own shape: its width with `prioritizeWidth`, otherwise its height.
    bool maintainAspectRatio = false;
    bool prioritizeWidth = true;
    /// Shows more of the world as the viewport shrinks.
    bool compensateOrthographicSize = false;

    void SetSafeAreaEnabled(bool enabled);
    void SetCompensationEnabled(bool enabled);
    void RestoreOriginalSettings() const;

    void Describe(Schema& schema) override;

private:
    void OnCreate() override;
    void OnUpdate() override;
    int UpdateOrder() const override;

    void Apply();
    Rect Viewport() const;

    Ref<Camera> _camera;
    Rect _lastSafeArea;
    Rect _originalViewport = kUnitRect;
    float _originalHalfHeight = 0;
};

} // namespace Quillmere
