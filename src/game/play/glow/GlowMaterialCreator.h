#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "game/play/glow/GlowLook.h"

namespace Quillmere {

class SpriteRenderer;

/// Builds a material on the glow shader, and keeps it in step with its own settings.
class GlowMaterialCreator : public Component, public GlowLook {
public:
    float fadeProgress = 0;

    /// Replaces the material. Without the shader it logs an error, and there is none.
    void CreateGlowMaterial();
    /// Built on first use.
    std::shared_ptr<Material> GetGlowMaterial();
    /// Gives the renderer a copy.
    void ApplyGlowToRenderer(Ref<SpriteRenderer> renderer);

    void SetGlowColor(Color color) { Change(glowColor, color); }
    void SetGlowIntensity(float intensity) { Change(glowIntensity, intensity); }
    void SetPulseSpeed(float speed) { Change(pulseSpeed, speed); }
    void SetPulseAmplitude(float amplitude) { Change(pulseAmplitude, amplitude); }
    void SetAlphaThreshold(float threshold) { Change(alphaThreshold, threshold); }
    void SetFadeProgress(float progress) { Change(fadeProgress, Clamp01(progress)); }

    void Describe(Schema& schema) override;

private:
    void OnStart() override { CreateGlowMaterial(); }

    template <class T>
    void Change(T& setting, T value) {
        setting = value;
        WriteProperties();
    }
    void WriteProperties() const;

    std::shared_ptr<Material> _glowMaterial;
};

} // namespace Quillmere
