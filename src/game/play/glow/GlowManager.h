#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "game/play/glow/GlowLook.h"

namespace Quillmere {

class GlowMaterialCreator;
class VehicleGlowController;
struct GlowTheme;

/// The scene's glow service: it owns the material that every glow copies, which takes the manager's look when it
/// starts, and knows the vehicles that can glow.
class GlowManager : public Component, public GlowLook {
public:
    std::shared_ptr<const GlowTheme> theme;
    bool enableGlow = true;
    bool enablePulse = true;
    bool debugMode = false;

    void RegisterVehicle(Ref<VehicleGlowController> vehicle);
    void UnregisterVehicle(Ref<VehicleGlowController> vehicle);

    /// Null before the manager has started, and without the shader.
    std::shared_ptr<Material> GetGlowMaterial() const;
    Color GetAccidentGlowColor() const;
    Color GetTowSelectionGlowColor() const;

    /// These change the shared material, and so the glows that begin from now on.
    void SetGlowColor(Color color);
    void SetGlowIntensity(float intensity);
    void SetPulseSpeed(float speed);
    void SetPulseAmplitude(float amplitude);
    void SetPulseEnabled(bool enabled);

    /// Each vehicle runs its own glow, so these change none; they only trace the request in debug mode.
    void SetGlowEnabled(bool enabled);
    void ApplyGlowToAllVehicles() const;
    void RemoveGlowFromAllVehicles() const;
    void ApplyGlowToVehicle(Ref<VehicleGlowController> vehicle) const;
    void RemoveGlowFromVehicle(Ref<VehicleGlowController> vehicle) const;

    void Describe(Schema& schema) override;

private:
    void OnStart() override;

    Ref<GlowMaterialCreator> _materialCreator;
    std::vector<Ref<VehicleGlowController>> _vehiclesWithGlow;
};

} // namespace Quillmere
