/*
 * Copies one pair of fade durations to the vehicle glow controllers found at that moment, at start
 * or by command. A preset stores its pair in the fields before applying it, so a later plain apply
 * repeats the preset: after SetSlowFade it writes 1 and 0.8 again, not the defaults.
 */
#include "game/devtools/glow/GlowFadeSetup.h"

#include "engine/Engine.h"
#include "game/play/glow/VehicleGlowController.h"

namespace Quillmere {

void GlowFadeSetup::Describe(Schema& schema) {
    schema.Field("fadeInDuration", fadeInDuration).Field("fadeOutDuration", fadeOutDuration);
    schema.Field("applyOnStart", applyOnStart);
    schema.Command("ApplyFadeSettingsToAllVehicles", [this] { ApplyFadeSettingsToAllVehicles(); });
    schema.Command("SetSlowFade", [this] { SetSlowFade(); });
    schema.Command("SetMediumFade", [this] { SetMediumFade(); });
    schema.Command("SetFastFade", [this] { SetFastFade(); });
    schema.Command("SetInstantFade", [this] { SetInstantFade(); });
}

void GlowFadeSetup::OnStart() {
    if (applyOnStart) ApplyFadeSettingsToAllVehicles();
}

void GlowFadeSetup::ApplyFadeSettingsToAllVehicles() const {
    // Held in a variable so that the log can give the count; without vehicles it reports 0.
    const auto glows = FindAll<VehicleGlowController>();
    for (const auto& glow : glows) {
        glow->fadeInDuration = fadeInDuration;
        glow->fadeOutDuration = fadeOutDuration;
    }
    Log::Info("[Glow] Tiempos de fundido aplicados a {} vehículos", glows.size());
}

void GlowFadeSetup::UsePreset(float fadeInSeconds, float fadeOutSeconds) {
    fadeInDuration = fadeInSeconds;
    fadeOutDuration = fadeOutSeconds;
    ApplyFadeSettingsToAllVehicles();
}

} // namespace Quillmere
