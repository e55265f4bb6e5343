#pragma once

#include "engine/core/Color.h"

namespace Quillmere {

class Schema;

/// When and how the arch warns of low reputation. Its set-up holds one of these and copies it to the arch.
struct ArchGlowStyle {
    Color normalColor = Colors::kWhite;
    Color lowReputationColor = Colors::kRed;
    float glowIntensity = 0.3f;
    bool enablePulse = true;
    float pulseSpeed = 2;
    float pulseAmplitude = 0.3f;
    /// A fraction of the maximum reputation.
    float lowReputationThreshold = 0.3f;
    bool debugMode = false;

    /// A strong, quick pulse.
    void MakeIntense();
    void DescribeStyle(Schema& schema);
};

} // namespace Quillmere
