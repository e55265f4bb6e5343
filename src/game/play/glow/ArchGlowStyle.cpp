/*
 * Sets the stronger pulse and lists the style's fields for a schema.
 */
#include "game/play/glow/ArchGlowStyle.h"

#include "engine/scene/Schema.h"

namespace Quillmere {

// Changes only the settings. A glow material already in use keeps its old values until
// `UpdateGlowMaterial` writes them, as the controller's `TestMaterialGlow` command does.
void ArchGlowStyle::MakeIntense() {
    enablePulse = true;
    glowIntensity = 1;
    pulseSpeed = 3;
    pulseAmplitude = 0.5f;
}

void ArchGlowStyle::DescribeStyle(Schema& schema) {
    schema.Field("normalColor", normalColor).Field("lowReputationColor", lowReputationColor);
    schema.Field("glowIntensity", glowIntensity).Field("lowReputationThreshold", lowReputationThreshold);
    schema.Field("enablePulse", enablePulse).Field("pulseSpeed", pulseSpeed).Field("pulseAmplitude", pulseAmplitude);
    schema.Field("debugMode", debugMode);
}

} // namespace Quillmere
