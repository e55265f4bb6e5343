#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace Quillmere {

class GlowManager;
class VehicleGlowController;
struct GlowTheme;

/// Gives a scene its `GlowManager`, and hands the theme to it and to every vehicle's glow.
class GlowSetup : public Component {
public:
    /// Without one, everything keeps its own settings.
    std::shared_ptr<const GlowTheme> theme;
    bool setupOnStart = true;
    bool addGlowControllerToVehicles = true;
    bool overrideVehiclesConfig = true;

    void SetupGlowSystem() const;
    /// A manager that has started keeps the material that it has.
    static void ApplyThemeToManager(Ref<GlowManager> manager, const std::shared_ptr<const GlowTheme>& theme);
    void AddGlowControllerToVehicles() const;
    void ApplyVehicleGlowConfigToAllVehicles() const;
    void ApplyVehicleGlowConfig(Ref<VehicleGlowController> controller) const;

    void Describe(Schema& schema) override;

private:
    void OnStart() override;
    void Recolor(Color color, std::string_view colorName);
};

} // namespace Quillmere
