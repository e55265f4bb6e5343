#pragma once

#include "engine/scene/Component.h"

namespace Quillmere::PowerUps {

/// Gives every reportable vehicle the glow of a correct report while its time runs, newcomers included. The marks stay
/// when it stops.
class RadarDetector : public Component {
public:
    /// How long it runs when it is enabled.
    float highlightDuration = 5;
    bool activateOnEnable = true;

    /// Game seconds from now, in place of what was left.
    void Activate(float seconds);
    static void HighlightDenunciables();

    void Describe(Schema& schema) override;

private:
    void OnEnable() override;
    void OnUpdate() override;

    /// In game time; 0 while it is off.
    float _activeUntil = 0;
};

} // namespace Quillmere::PowerUps
