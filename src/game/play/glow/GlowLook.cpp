/*
 * Copies the look's five values to the matching shader properties, and lists the same values for a
 * schema.
 */
#include "game/play/glow/GlowLook.h"

#include "engine/render/Material.h"
#include "engine/scene/Schema.h"

namespace Quillmere {

// Overwrites all five, so a caller that wants to keep one must first read it from the material, as
// the arch does with its alpha threshold.
void GlowLook::WriteTo(Material& material) const {
    material.Set(GlowShader::kColor, glowColor);
    material.Set(GlowShader::kIntensity, glowIntensity);
    material.Set(GlowShader::kPulseSpeed, pulseSpeed);
    material.Set(GlowShader::kPulseAmplitude, pulseAmplitude);
    material.Set(GlowShader::kAlphaThreshold, alphaThreshold);
}

void GlowLook::DescribeLook(Schema& schema) {
    schema.Field("glowColor", glowColor).Field("glowIntensity", glowIntensity).Field("alphaThreshold", alphaThreshold);
    schema.Field("pulseSpeed", pulseSpeed).Field("pulseAmplitude", pulseAmplitude);
}

} // namespace Quillmere
