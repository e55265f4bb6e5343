#pragma once

#include "game/play/hud/overlays/Overlay.h"

namespace Quillmere {

/// The pause menu.
class PauseOverlay : public Overlay {
public:
    explicit PauseOverlay(ObjectArg canvas);

    Ref<UiRect> menu;
    Ref<Button> continueButton;
    Ref<Button> restartButton;
    Ref<Button> optionsButton;
    Ref<Button> mainMenuButton;

    /// Words the restart button for a match or for the tutorial.
    void LabelRestart(bool inTutorial) const;
};

} // namespace Quillmere
