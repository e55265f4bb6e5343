#pragma once

#include <string_view>

#include "engine/core/Color.h"

namespace Quillmere {

class Material;
class Schema;

/// The glow shader and its properties.
namespace GlowShader {
inline constexpr std::string_view kName = "Custom/GlowShader";
inline constexpr std::string_view kColor = "_GlowColor";
inline constexpr std::string_view kIntensity = "_GlowIntensity";
inline constexpr std::string_view kPulseSpeed = "_PulseSpeed";
inline constexpr std::string_view kPulseAmplitude = "_PulseAmplitude";
inline constexpr std::string_view kAlphaThreshold = "_AlphaThreshold";
inline constexpr std::string_view kFadeProgress = "_FadeProgress";
} // namespace GlowShader

/// The look of the shared glow material, as it passes from the theme to the manager and on to the material.
struct GlowLook {
    Color glowColor = Colors::kCyan;
    float glowIntensity = 2;
    float pulseSpeed = 1;
    float pulseAmplitude = 0.5f;
    float alphaThreshold = 0.1f;

    void WriteTo(Material& material) const;
    void DescribeLook(Schema& schema);
};

} // namespace Quillmere
