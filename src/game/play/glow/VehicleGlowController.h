#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "game/play/glow/VehicleGlowStyle.h"

namespace Quillmere {

class GlowManager;
class Material;
class SpriteRenderer;
class VehicleController;

/// Fades an outline in and out around a vehicle: while it waits at the line, as it leaves, and in an accident. In a
/// scene without a `GlowManager` it never shows.
class VehicleGlowController : public Component, public VehicleGlowStyle {
public:
    enum class DecisionOutcome { None, ApprovedCorrect, DeniedCorrect, ApprovedIncorrect, DeniedIncorrect };
    friend constexpr auto EnumNames(DecisionOutcome) {
        return std::array{"None", "ApprovedCorrect", "DeniedCorrect", "ApprovedIncorrect", "DeniedIncorrect"};
    }

    bool debugMode = false;
    /// For reading.
    DecisionOutcome currentOutcome = DecisionOutcome::None;

    /// Off fades the glow out; on lets it come back when it is due.
    void SetGlowEnabled(bool enabled);
    void SetGlowWhenInCheckpoint(bool onlyInCheckpoint) { glowWhenInCheckpoint = onlyInCheckpoint; }
    void SetGlowActive(bool active);
    bool ShouldHaveGlow() const;

    /// A custom colour stays.
    void SetDecisionOutcome(DecisionOutcome outcome);
    void ForceCustomGlowColor(Color color);
    /// Marks the vehicle as selected, in the colour that it has anyway.
    void SetSelectedGlowColor();
    /// Back to the default colour, unless the vehicle has cleared the checkpoint.
    void RestoreNormalGlowColor();
    bool IsSelected() const { return _isSelected; }

    /// The colour that the mode asks for.
    Color GetCurrentGlowColor() const;
    Color GetColorForOutcome(DecisionOutcome outcome) const;
    /// The colour on the vehicle, or the one that it would get.
    Color CurrentGlowColor() const;

    bool HasAnyGlowMaterial() const { return _glowMaterial != nullptr; }
    /// What the vehicle is drawn with while it does not glow; null draws it plainly.
    std::shared_ptr<Material> GetOriginalMaterial() const;

    void Describe(Schema& schema) override;

private:
    enum class Fade { None, In, Out };

    struct Part {
        Ref<SpriteRenderer> renderer;
        std::shared_ptr<Material> originalMaterial;
    };

    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void StartFadeIn();
    void StartFadeOut();
    void AdvanceFade();
    void RestoreMaterials();
    void ShowColor(Color color);

    Ref<VehicleController> _vehicleController;
    Ref<GlowManager> _glowManager;
    std::vector<Part> _parts;
    /// This vehicle's copy of the shared material, on all its parts; null while it does not glow.
    std::shared_ptr<Material> _glowMaterial;
    Fade _fade = Fade::None;
    float _fadeTimer = 0;
    bool _isGlowActive = false;
    bool _isSelected = false;
};

} // namespace Quillmere
