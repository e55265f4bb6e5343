#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/play/glow/GlowLook.h"
#include "game/play/glow/VehicleGlowStyle.h"

namespace Quillmere {

/// A data asset with the colours, pulse and fade times of the vehicles' glow.
struct GlowTheme : GlowLook, VehicleGlowStyle {
    GlowTheme()
        : GlowLook{.glowColor = {0, 0.5f, 1, 1}, .glowIntensity = 0.3f, .pulseSpeed = 3, .alphaThreshold = 0.2f} {}

    bool enablePulse = true;
    Color accidentGlowColor{1, 0.1f, 0.1f, 1};
    Color towSelectionGlowColor{1, 0.6f, 0.1f, 1};
    /// Points of time and progress, kept with a theme for its author; the fades themselves are linear.
    std::vector<Vec2> fadeInCurve;
    std::vector<Vec2> fadeOutCurve;
    std::string themeName = "Default";

    void Describe(Schema& schema);
};

} // namespace Quillmere
