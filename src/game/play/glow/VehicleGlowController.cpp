/*
 * Swaps a vehicle's sprite materials for a glowing copy and back, driven by a small state machine.
 * `OnStart` remembers each renderer's material, and `OnUpdate` compares what `ShouldHaveGlow`
 * wants with `_isGlowActive` and starts a fade when they differ. `AdvanceFade` moves the shader's
 * progress, and `_isGlowActive` changes at the end of a fade, not at its start. Colour changes go
 * through `ShowColor`, which acts only while the glowing copy exists; otherwise the next fade-in
 * picks the colour from the mode.
 */
#include "game/play/glow/VehicleGlowController.h"

#include "engine/Engine.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "game/play/glow/GlowManager.h"
#include "game/play/vehicles/VehicleController.h"

namespace Quillmere {

void VehicleGlowController::Describe(Schema& schema) {
    DescribeStyle(schema);
    schema.Field("debugMode", debugMode);
    schema.Command("ApplyGlow", [this] {
        if (_glowManager) _glowManager->ApplyGlowToVehicle(this);
    });
    schema.Command("RemoveGlow", [this] {
        if (_glowManager) _glowManager->RemoveGlowFromVehicle(this);
    });
}

void VehicleGlowController::OnStart() {
    // `Get` returns one controller for the object; another one on it switches itself off, before
    // it gathers parts or registers. Two would each take the other's glow for an original
    // material.
    if (Get<VehicleGlowController>().Get() != this) {
        Log::WarningIf(debugMode, "[Glow] {} ya tiene un controlador de brillo", Name());
        return SetEnabled(false);
    }
    _vehicleController = Get<VehicleController>();
    // Taken before this controller glows, so these are the materials to go back to. Inactive
    // children are included because they may be shown later.
    for (const auto& renderer : Object().GetAllInChildren<SpriteRenderer>(Search::IncludeInactive)) {
        _parts.push_back({renderer, renderer->material});
    }
    _glowManager = Find<GlowManager>();
    if (!_glowManager) return Log::WarningIf(debugMode, "[Glow] No se encontró GlowManager");
    _glowManager->RegisterVehicle(this);
}

void VehicleGlowController::OnUpdate() {
    if (!_glowManager) return;
    // A running fade ends before a new one is considered. When the glow is disabled,
    // `SetGlowEnabled` has already started the way out, and this method only advances it.
    if (enableGlow && _fade == Fade::None && ShouldHaveGlow() != _isGlowActive) {
        _isGlowActive ? StartFadeOut() : StartFadeIn();
    }
    if (_fade != Fade::None) AdvanceFade();
}

void VehicleGlowController::OnDestroy() {
    RestoreMaterials();
    if (_glowManager) _glowManager->UnregisterVehicle(this);
}

bool VehicleGlowController::ShouldHaveGlow() const {
    if (!enableGlow || !_vehicleController) return false;
    const VehicleController& vehicle = *_vehicleController;
    // Both are needed: a vehicle still rolling within the checkpoint is not waiting yet.
    const bool waiting = vehicle.currentState == VehicleController::VehicleState::InCheckpoint && vehicle.isStopped;
    return waiting || vehicle.hasCompletedCheckpoint || vehicle.IsInAccidentState() || !glowWhenInCheckpoint;
}

void VehicleGlowController::SetGlowEnabled(bool enabled) {
    enableGlow = enabled;
    if (enabled) return;
    // `_isGlowActive` is normally still false during a fade-in, so this case comes first; the next
    // one would cut the glow off at once. A fade-out that is already running from a full glow
    // matches no case and carries on.
    if (_fade == Fade::In) {
        _fade = Fade::Out;
    } else if (!_isGlowActive) {
        RestoreMaterials();
    } else if (_fade == Fade::None) {
        StartFadeOut();
    }
}

void VehicleGlowController::SetGlowActive(bool active) {
    _isGlowActive = active;
    Log::InfoIf(debugMode, "[Glow] {}: brillo activo {}", Name(), active);
}

void VehicleGlowController::StartFadeIn() {
    _fade = Fade::In;
    _fadeTimer = 0;
    const std::shared_ptr<Material> shared = _glowManager->GetGlowMaterial();
    // The fade still runs without a material, so the state settles as active and the fade-in is
    // not started again every frame.
    if (!shared || _parts.empty()) return;
    // One clone serves all the parts, so a single write changes the whole vehicle and no other.
    // `OnUpdate` calls `AdvanceFade` straight after this, which sets the clone's progress.
    _glowMaterial = shared->Clone();
    ShowColor(GetCurrentGlowColor());
    for (const Part& part : _parts) {
        if (part.renderer) part.renderer->material = _glowMaterial;
    }
}

void VehicleGlowController::StartFadeOut() {
    _fade = Fade::Out;
    _fadeTimer = 0;
}

void VehicleGlowController::AdvanceFade() {
    const bool fadingIn = _fade == Fade::In;
    const float duration = fadingIn ? fadeInDuration : fadeOutDuration;
    _fadeTimer += Clock().Delta();
    // A duration of zero gives 1 at once and is never divided by. At 0.05 s of a 0.2 s fade-in the
    // progress is 0.25; at 0.025 s of a 0.1 s fade-out it is also 0.25, and the shader gets 0.75.
    const float progress = _fadeTimer < duration ? _fadeTimer / duration : 1;
    if (_glowMaterial) _glowMaterial->Set(GlowShader::kFadeProgress, fadingIn ? progress : 1 - progress);
    if (progress < 1) return;

    _fade = Fade::None;
    _isGlowActive = fadingIn;
    if (!fadingIn) RestoreMaterials();
}

void VehicleGlowController::RestoreMaterials() {
    // Without a glowing copy there is nothing to undo, so repeated calls do no harm.
    // `_isGlowActive` is left to the caller.
    if (!_glowMaterial) return;
    for (const Part& part : _parts) {
        if (part.renderer) part.renderer->material = part.originalMaterial;
    }
    _glowMaterial.reset();
    _fade = Fade::None;
}

std::shared_ptr<Material> VehicleGlowController::GetOriginalMaterial() const {
    return _parts.empty() ? nullptr : _parts.front().originalMaterial;
}

void VehicleGlowController::SetDecisionOutcome(DecisionOutcome outcome) {
    currentOutcome = outcome;
    ShowColor(GetCurrentGlowColor());
}

void VehicleGlowController::ForceCustomGlowColor(Color color) {
    customColor = color;
    colorMode = GlowColorMode::Custom;
    ShowColor(color);
}

void VehicleGlowController::SetSelectedGlowColor() {
    _isSelected = true;
    ShowColor(GetCurrentGlowColor());
}

void VehicleGlowController::RestoreNormalGlowColor() {
    if (_vehicleController && _vehicleController->hasCompletedCheckpoint) return;
    _isSelected = false;
    // Paints only the glow now showing; the next fade-in asks the colour mode again.
    ShowColor(defaultColor);
}

void VehicleGlowController::ShowColor(Color color) {
    if (_glowMaterial) _glowMaterial->Set(GlowShader::kColor, color);
}

Color VehicleGlowController::GetCurrentGlowColor() const {
    if (colorMode == GlowColorMode::DecisionMap) return GetColorForOutcome(currentOutcome);
    return colorMode == GlowColorMode::Custom ? customColor : defaultColor;
}

Color VehicleGlowController::GetColorForOutcome(DecisionOutcome outcome) const {
    switch (outcome) {
        case DecisionOutcome::ApprovedCorrect: return approvedCorrectColor;
        case DecisionOutcome::DeniedCorrect: return deniedCorrectColor;
        case DecisionOutcome::ApprovedIncorrect: return approvedIncorrectColor;
        case DecisionOutcome::DeniedIncorrect: return deniedIncorrectColor;
        // `None`, before any decision, comes here.
        default: return defaultColor;
    }
}

Color VehicleGlowController::CurrentGlowColor() const {
    return _glowMaterial ? _glowMaterial->GetColor(GlowShader::kColor) : GetCurrentGlowColor();
}

} // namespace Quillmere
