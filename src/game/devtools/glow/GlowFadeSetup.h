#pragma once

#include "engine/scene/Component.h"

namespace Quillmere {

/// Tries a pair of fade times on the vehicles that are on the road. Later ones take the theme's again.
class GlowFadeSetup : public Component {
public:
    float fadeInDuration = 0.2f;
    float fadeOutDuration = 0.1f;
    bool applyOnStart = true;

    void ApplyFadeSettingsToAllVehicles() const;
    void SetSlowFade() { UsePreset(1, 0.8f); }
    void SetMediumFade() { UsePreset(0.5f, 0.3f); }
    void SetFastFade() { UsePreset(0.2f, 0.1f); }
    void SetInstantFade() { UsePreset(0, 0); }

    void Describe(Schema& schema) override;

private:
    void OnStart() override;
    void UsePreset(float fadeInSeconds, float fadeOutSeconds);
};

} // namespace Quillmere
