#pragma once

#include "engine/scene/Component.h"

namespace Quillmere {

/// Tells the player that a vehicle's wait ran out, until it is closed or the match ends or begins again.
class TimeoutPopup : public Component {
public:
    /// Adds one popup, but never over a card or the game-over screen.
    static void Open();
    static void DismissAll();

private:
    void OnCreate() override;
};

} // namespace Quillmere
