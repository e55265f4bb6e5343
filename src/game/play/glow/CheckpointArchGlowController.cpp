/*
 * Switches the arch between its original material and a glowing one as reputation crosses a
 * threshold. `OnCreate` keeps the original material, and `ShowState` records the state and applies
 * its look. For low reputation, a clone of the manager's shared material is preferred, then one
 * made straight from the shader, and if neither exists the sprite is only tinted. `_baseColor`
 * carries the current colour through all three.
 */
#include "game/play/glow/CheckpointArchGlowController.h"

#include "engine/Engine.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "game/play/glow/GlowManager.h"

namespace Quillmere {

void CheckpointArchGlowController::Describe(Schema& schema) {
    DescribeStyle(schema);
    schema.Command("ForceLowReputationState", [this] { ForceLowReputationState(); });
    schema.Command("ForceNormalState", [this] { ForceNormalState(); });
    schema.Command("TogglePulse", [this] {
        enablePulse = !enablePulse;
        Log::Info("[Arch] Pulso: {}", enablePulse);
    });
    // The order matters: forcing the state puts the glow material on, `MakeIntense` then changes
    // the settings, and the last call writes them to that material.
    schema.Command("TestMaterialGlow", [this] {
        ForceLowReputationState();
        MakeIntense();
        UpdateGlowMaterial();
    });
}

void CheckpointArchGlowController::OnCreate() {
    if (!ClaimInstance()) return;
    _spriteRenderer = Get<SpriteRenderer>();
    if (_spriteRenderer) _originalMaterial = _spriteRenderer->material;
    _baseColor = normalColor;
}

void CheckpointArchGlowController::OnStart() {
    if (!_spriteRenderer) return Log::Error("[Arch] {} no tiene SpriteRenderer", Name());
    // Applies the state even if it has not changed, as `UpdateReputationState` would return early
    // and leave the sprite without its look.
    ShowState(_isLowReputation);
}

void CheckpointArchGlowController::OnDestroy() {
    if (_spriteRenderer) _spriteRenderer->material = _originalMaterial;
}

void CheckpointArchGlowController::UpdateReputationState(float reputationPercent) {
    // The threshold itself counts as low. With a threshold of 0.3, a reputation of 0.25 is low and
    // 0.31 is normal.
    const bool low = reputationPercent <= lowReputationThreshold;
    // Without this, every report of low reputation would clone the material again.
    if (low == _isLowReputation) return;
    ShowState(low);
    Log::InfoIf(debugMode, "[Arch] Estado: {} ({:.0f} %)", low ? "Reputación Baja" : "Normal", reputationPercent * 100);
}

// Holds until `UpdateReputationState` reports the other state.
void CheckpointArchGlowController::ForceLowReputationState() {
    ShowState(true);
    Log::Info("[Arch] Forzado el estado de reputación baja");
}

void CheckpointArchGlowController::ForceNormalState() {
    ShowState(false);
    Log::Info("[Arch] Forzado el estado normal");
}

void CheckpointArchGlowController::ShowState(bool low) {
    _isLowReputation = low;
    low ? SetLowReputationState() : SetNormalState();
}

void CheckpointArchGlowController::SetNormalState() {
    if (!_spriteRenderer) return;
    _baseColor = normalColor;
    _spriteRenderer->material = _originalMaterial;
    _spriteRenderer->color = _baseColor;
}

void CheckpointArchGlowController::SetLowReputationState() {
    _baseColor = lowReputationColor;
    ApplyGlowMaterial();
}

// The colour lasts until the next `ShowState`, which goes back to the style's colours.
void CheckpointArchGlowController::SetArchColor(Color color) {
    if (!_spriteRenderer) return;
    _baseColor = color;
    if (!_isLowReputation) {
        _spriteRenderer->color = color;
    } else if (_glowMaterial) {
        _glowMaterial->Set(GlowShader::kColor, color);
    } else {
        ApplyGlowMaterial();
    }
}

void CheckpointArchGlowController::ApplyGlowMaterial() {
    const auto manager = Find<GlowManager>();
    const std::shared_ptr<Material> shared = manager ? manager->GetGlowMaterial() : nullptr;
    // Cloned so that the arch's colour and pulse do not change the material that others share.
    shared ? Wear(shared->Clone()) : CreateBasicGlowMaterial();
}

void CheckpointArchGlowController::CreateBasicGlowMaterial() {
    Wear(Material::Create(GlowShader::kName));
}

void CheckpointArchGlowController::Wear(std::shared_ptr<Material> glowMaterial) {
    if (!_spriteRenderer) return;
    if (!glowMaterial) {
        _spriteRenderer->color = _baseColor;
        return Log::WarningIf(debugMode, "[Arch] Sin shader de brillo: solo se tiñe el arco");
    }
    _glowMaterial = std::move(glowMaterial);
    // `GlowLook` does not cover this property, so `UpdateGlowMaterial` would leave it unset.
    _glowMaterial->Set(GlowShader::kFadeProgress, 1.0f);
    UpdateGlowMaterial();
    _spriteRenderer->material = _glowMaterial;
}

void CheckpointArchGlowController::UpdateGlowMaterial() const {
    if (!_glowMaterial) return;
    // A disabled pulse is written as speed 0, leaving the setting itself intact. The alpha
    // threshold is not part of the arch's style, so it is read back from the material and written
    // unchanged.
    const GlowLook look{.glowColor = _baseColor,
                        .glowIntensity = glowIntensity,
                        .pulseSpeed = enablePulse ? pulseSpeed : 0,
                        .pulseAmplitude = pulseAmplitude,
                        .alphaThreshold = _glowMaterial->GetFloat(GlowShader::kAlphaThreshold)};
    look.WriteTo(*_glowMaterial);
}

} // namespace Quillmere
