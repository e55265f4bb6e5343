#pragma once

#include <memory>

#include "engine/scene/Singleton.h"
#include "game/play/glow/ArchGlowStyle.h"

namespace Quillmere {

class Material;
class SpriteRenderer;

/// Makes the arch over the checkpoint glow while reputation is low. It needs a sprite on its object.
class CheckpointArchGlowController : public Singleton<CheckpointArchGlowController>, public ArchGlowStyle {
public:
    /// Takes the reputation as a fraction of its maximum.
    void UpdateReputationState(float reputationPercent);
    bool IsLowReputation() const { return _isLowReputation; }
    void ForceLowReputationState();
    void ForceNormalState();

    void SetNormalState();
    void SetLowReputationState();
    /// The colour of the state that is showing.
    void SetArchColor(Color color);

    void ApplyGlowMaterial();
    /// For a scene without the shared material.
    void CreateBasicGlowMaterial();
    /// Writes the settings to the glow material, if there is one.
    void UpdateGlowMaterial() const;

    void Describe(Schema& schema) override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    void ShowState(bool low);
    void Wear(std::shared_ptr<Material> glowMaterial);

    Ref<SpriteRenderer> _spriteRenderer;
    std::shared_ptr<Material> _originalMaterial;
    std::shared_ptr<Material> _glowMaterial;
    Color _baseColor;
    bool _isLowReputation = false;
};

} // namespace Quillmere
