#pragma once

#include <optional>

#include "game/play/hud/GameHUDManager.h"
#include "game/play/hud/HudPanel.h"
#include "game/play/hud/overlays/ConfirmationOverlay.h"
#include "game/play/hud/overlays/GameOverOverlay.h"
#include "game/play/hud/overlays/PauseOverlay.h"

namespace Quillmere {

/// Everything that the HUD has built. Only its own source files need this.
struct GameHUDManager::Screens {
    Screens(Ref<SceneObject> gameCanvas, const HudPanel::Icons& icons)
        : canvas(gameCanvas), panel(canvas, icons), pause(canvas), confirmation(canvas), gameOver(canvas) {}

    Ref<SceneObject> canvas;
    HudPanel panel;
    PauseOverlay pause;
    ConfirmationOverlay confirmation;
    GameOverOverlay gameOver;
    /// Built on first use.
    std::optional<Overlay> transition;
    Ref<SceneObject> instructions;
    /// Set once this match's rewards have been paid.
    std::optional<MatchRewards> grantedRewards;
};

} // namespace Quillmere
