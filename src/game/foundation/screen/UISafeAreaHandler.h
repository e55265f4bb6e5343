#pragma once

#include "engine/scene/Component.h"

namespace Quillmere {

class UiRect;

/// Anchors its element to the device's safe area, less some padding. It is for a canvas that does not fit the safe area
/// by itself.
class UISafeAreaHandler : public Component {
public:
    bool enableUISafeArea = true;
    /// Also maps the anchors of every active element below into that box, further each time it is applied.
    bool applyToAllChildren = false;
    /// Pixels.
    float topPadding = 0;
    float bottomPadding = 0;
    float leftPadding = 0;
    float rightPadding = 0;

    void SetUISafeAreaEnabled(bool enabled);
    void SetPadding(float top, float bottom, float left, float right);
    void RestoreOriginalSettings() const;

    void Describe(Schema& schema) override;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void Apply();

    Ref<UiRect> _rect;
    Rect _lastSafeArea;
    Rect _originalAnchors;
};

} // namespace Quillmere
