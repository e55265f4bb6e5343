#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Quillmere {

class CanvasGroup;

/// Keeps translucent panels readable: a child of its canvas that lies wholly behind an open panel is not drawn, so that
/// only the backdrop shows through, and no buttons or texts. The child stays active and in its place.
class PanelStack : public Component {
public:
    /// Always drawn.
    Ref<SceneObject> backdrop;

private:
    void OnHierarchyChanged() override { _changed = true; }
    void OnLateUpdate() override;

    std::vector<Ref<CanvasGroup>> _veils;
    bool _changed = true;
};

} // namespace Quillmere
