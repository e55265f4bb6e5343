/*
 * Gives a site its glowing wrecks and its smoke, and takes both away again. Each vehicle's glow is
 * remembered when applied, so that RemoveVehicleEffects can switch off just those. The smoke is a
 * dark column with a pale haze beneath it in the object tree, and the `_smoke` reference doubles
 * as the sign that this site is smoking. Both removals empty what they remember, so they can be
 * called repeatedly.
 */
#include <algorithm>

#include "engine/Engine.h"
#include "engine/render/ParticleEmitter.h"
#include "game/play/accidents/AccidentAudioManager.h"
#include "game/play/accidents/AccidentController.h"
#include "game/play/accidents/Collision.h"
#include "game/play/glow/VehicleGlowController.h"
#include "game/play/vehicles/HumoParticulas.h"
#include "game/play/vehicles/VehicleController.h"

namespace Quillmere::Accidents {

namespace {

constexpr Color kSmokeColor{0.12f, 0.12f, 0.12f, 0.8f};
constexpr Color kHazeColor{0.8f, 0.8f, 0.8f, 0.5f};

/// The site's child "Effects", at its centre and rid of any vehicle's plume.
SceneObject& PrepareEffects(SceneObject& site) {
    Ref<SceneObject> effects = site.FindChild("Effects");
    if (!effects) effects = SceneObject::Create("Effects", site);
    effects->localPosition = {};
    for (const auto& plume : effects->GetAllInChildren<HumoParticulas>(Search::IncludeInactive)) {
        // Destroying one plume's object can take a nested plume along, leaving its entry in this
        // list absent.
        if (!plume) continue;
        // A plume on the effects object itself loses only its component, because destroying the
        // object would remove the very one this function returns.
        if (&plume->Object() == effects.Get()) {
            plume->Destroy();
        } else {
            plume->Object().Destroy();
        }
    }
    return *effects;
}

void ShapeSmokeColumn(ParticleEmitter& smoke) {
    smoke.startColor = kSmokeColor;
    smoke.space = ParticleEmitter::Space::Local;
    smoke.lifetimeSeconds = 3;
    smoke.startSpeed = 3;
    // Keys run over the particle's life from 0 to 1. At 3 seconds, a puff fades in within about
    // 0.25 seconds, holds until 2.25 and is gone at 3.
    smoke.alphaOverLife = {{0, 0}, {0.083f, 0.8f}, {0.75f, 0.8f}, {1, 0}};
    smoke.sizeOverLife = {{0, 0.3f}, {0.3f, 1}, {0.7f, 0.8f}, {1, 0}};
    smoke.coneDegrees = 15;
    smoke.coneRadius = 0.05f;
    smoke.sortingLayer = SortingLayer::Foreground;
    smoke.sortingOrder = 10;
}

/// Soot alone is lost against the asphalt, above all at night, so it rises in front of a pale haze.
void ShapeHaze(ParticleEmitter& haze) {
    ShapeSmokeColumn(haze);
    haze.startColor = kHazeColor;
    haze.startSize = 2;
    haze.emissive = true;
    // One below the column's order, 9 against 10, which puts the haze behind the soot.
    --haze.sortingOrder;
}

} // namespace

void AccidentController::ApplyVehicleEffects(VehicleController& vehicle) {
    // Logged before GetOrAdd, after which the component exists either way and the test would tell
    // nothing.
    Log::InfoIf(debugLogs && !vehicle.Get<VehicleGlowController>(),
                "[AccidentController] Added VehicleGlowController to {}", vehicle.Name());
    const Color color = Collision::GlowColor();
    const auto glow = vehicle.GetOrAdd<VehicleGlowController>();
    glow->SetGlowEnabled(true);
    glow->SetGlowWhenInCheckpoint(false);
    glow->ForceCustomGlowColor(color);
    if (std::ranges::count(_vehicleGlows, glow) == 0) _vehicleGlows.push_back(glow);
    Log::InfoIf(debugLogs, "[AccidentController] Applied accident glow to {} with color ({:.2f}, {:.2f}, {:.2f})",
                vehicle.Name(), color.r, color.g, color.b);
}

void AccidentController::RemoveVehicleEffects() {
    // A glow is absent when its vehicle was destroyed before the site let go of it.
    for (const auto& glow : std::exchange(_vehicleGlows, {})) {
        if (glow) glow->SetGlowEnabled(false);
    }
}

void AccidentController::StartSmoke() {
    _smoke = PrepareEffects(Object()).GetOrAdd<ParticleEmitter>();
    ShapeSmokeColumn(*_smoke);
    SceneObject::Create("Haze", _smoke)->Add<ParticleEmitter>(ShapeHaze);
    // Runs after the haze is created, so that both emitters receive the shared sprite.
    for (const auto& emitter : Object().GetAllInChildren<ParticleEmitter>(Search::IncludeInactive)) {
        emitter->sprite = HumoParticulas::ObtenerMaterialCompartido();
    }
    Log::InfoIf(debugLogs, "[AccidentController] Configured smoke renderer with sortingLayerName: {}, sortingOrder: {}",
                NameOf(_smoke->sortingLayer), _smoke->sortingOrder);
    if (const auto sounds = Find<AccidentAudioManager>()) sounds->StartSmokeSound(Position());
}

void AccidentController::StopSmoke() {
    // The reference is cleared before the search below, so this site no longer counts as smoking.
    // A second call ends here.
    if (!std::exchange(_smoke, nullptr)) return;
    for (const auto& emitter : Object().GetAllInChildren<ParticleEmitter>()) emitter->StopAndClear();

    const auto sounds = Find<AccidentAudioManager>();
    const auto isSmoking = [](const AccidentController& site) { return static_cast<bool>(site._smoke); };
    // All sites share one smoke loop, so it stops only when no other site still smokes.
    if (sounds && !FindIf<AccidentController>(isSmoking)) sounds->StopSmokeSound();
}

} // namespace Quillmere::Accidents
