/*
 * Each late update lowers the object by the world distance between the HUD's lower edge on the
 * full screen and in the safe area.
 */
#include "game/play/hud/KeepBelowHud.h"

#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "game/play/hud/HudPanel.h"

namespace Quillmere {

void KeepBelowHud::OnLateUpdate() {
    const auto camera = Camera::Main();
    if (!camera) return;
    const auto hudEdgeIn = [&](const Rect& area) {
        return camera->ScreenToWorld(area.At({0, HudPanel::kLowerEdge})).y;
    };
    const float push = hudEdgeIn(Screen().Bounds()) - hudEdgeIn(Screen().SafeArea());
    // Starting from the authored height keeps the push from adding up frame after frame.
    Object().localPosition.y = _authoredY - (push > 0 ? push : 0);
}

} // namespace Quillmere
