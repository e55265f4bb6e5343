#pragma once

#include "engine/scene/Component.h"

namespace Quillmere {

/// For scenery that stands just below the HUD: when a cut-out pushes the HUD down the screen, this moves down with it.
class KeepBelowHud : public Component {
private:
    void OnCreate() override { _authoredY = Object().localPosition.y; }
    void OnLateUpdate() override;

    float _authoredY = 0;
};

} // namespace Quillmere
