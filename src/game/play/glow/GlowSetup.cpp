/*
 * Prepares a scene for glowing vehicles in one pass: it finds or creates the manager, copies the
 * theme's look into it, then gives vehicles their controllers and the theme's style. The data
 * flows one way, from the theme into copies held by the manager and the controllers, so a later
 * change of theme reaches them only when a command applies it again. The other commands recolour
 * the look, switch the pulse or remove the controllers.
 */
#include "game/play/glow/GlowSetup.h"

#include "engine/Engine.h"
#include "engine/scene/Assets.h"
#include "game/play/glow/GlowManager.h"
#include "game/play/glow/GlowTheme.h"
#include "game/play/glow/VehicleGlowController.h"
#include "game/play/vehicles/VehicleController.h"

namespace Quillmere {

namespace {

void SetPulse(bool enabled) {
    if (const auto manager = Find<GlowManager>()) manager->SetPulseEnabled(enabled);
}

void RemoveAllGlowControllers() {
    const auto controllers = FindAll<VehicleGlowController>();
    // As it is destroyed, a controller puts back the original materials and leaves the manager's
    // list.
    for (const auto& controller : controllers) controller->Destroy();
    Log::Info("[Glow] Eliminados {} controladores de brillo", controllers.size());
}

} // namespace

void GlowSetup::Describe(Schema& schema) {
    schema.Field("theme", theme).Field("setupOnStart", setupOnStart);
    schema.Field("addGlowControllerToVehicles", addGlowControllerToVehicles);
    schema.Field("overrideVehiclesConfig", overrideVehiclesConfig);
    schema.Command("SetupGlowSystem", [this] { SetupGlowSystem(); });
    schema.Command("AddGlowControllerToVehicles", [this] { AddGlowControllerToVehicles(); });
    schema.Command("ApplyVehicleGlowConfigToAllVehicles", [this] { ApplyVehicleGlowConfigToAllVehicles(); });
    schema.Command("SetupCyanGlow", [this] { Recolor(Colors::kCyan, "cian"); });
    schema.Command("SetupYellowGlow", [this] { Recolor(Colors::kYellow, "amarillo"); });
    schema.Command("SetupGreenGlow", [this] { Recolor(Colors::kGreen, "verde"); });
    schema.Command("SetupRedGlow", [this] { Recolor(Colors::kRed, "rojo"); });
    schema.Command("EnableGlowPulse", [] { SetPulse(true); });
    schema.Command("DisableGlowPulse", [] { SetPulse(false); });
    schema.Command("RemoveAllGlowControllers", RemoveAllGlowControllers);
}

void GlowSetup::OnStart() {
    if (setupOnStart) SetupGlowSystem();
}

void GlowSetup::SetupGlowSystem() const {
    // The manager comes first because a controller looks for it only once, in its `OnStart`; one
    // that finds none never glows.
    ApplyThemeToManager(FindOrCreate<GlowManager>(), theme);
    if (addGlowControllerToVehicles) AddGlowControllerToVehicles();
    if (overrideVehiclesConfig) ApplyVehicleGlowConfigToAllVehicles();
    Log::Info("[Glow] Sistema de brillo configurado");
}

void GlowSetup::ApplyThemeToManager(Ref<GlowManager> manager, const std::shared_ptr<const GlowTheme>& theme) {
    if (!manager || !theme) return;
    manager->theme = theme;
    manager->enablePulse = theme->enablePulse;
    // The cast limits the assignment to the `GlowLook` part, so the manager's component state and
    // its list of vehicles stay untouched.
    static_cast<GlowLook&>(*manager) = *theme;
}

void GlowSetup::AddGlowControllerToVehicles() const {
    const auto vehicles = FindAll<VehicleController>();
    for (const auto& vehicle : vehicles) {
        // With the override on, every vehicle is styled again; with it off, a vehicle that already
        // has a controller keeps its own settings. Without a theme the controller is still added,
        // with its default style.
        if (overrideVehiclesConfig || !vehicle->Get<VehicleGlowController>()) {
            ApplyVehicleGlowConfig(vehicle->GetOrAdd<VehicleGlowController>());
        }
    }
    Log::Info("[Glow] {} vehículos con controlador de brillo", vehicles.size());
}

void GlowSetup::ApplyVehicleGlowConfigToAllVehicles() const {
    const auto controllers = FindAll<VehicleGlowController>();
    for (const auto& controller : controllers) ApplyVehicleGlowConfig(controller);
    Log::Info("[Glow] Tema aplicado a {} vehículos", controllers.size());
}

void GlowSetup::ApplyVehicleGlowConfig(Ref<VehicleGlowController> controller) const {
    // Copies only the style part; the fade in progress and the remembered materials live outside
    // it.
    if (theme && controller) static_cast<VehicleGlowStyle&>(*controller) = *theme;
}

void GlowSetup::Recolor(Color color, std::string_view colorName) {
    if (theme) {
        // The theme is const and shared, so the new colour goes into a copy and other holders of
        // the old theme do not see it change.
        const auto recolored = std::make_shared<GlowTheme>(*theme);
        recolored->glowColor = color;
        theme = recolored;
    }
    if (const auto manager = Find<GlowManager>()) manager->glowColor = color;
    Log::Info("[Glow] Color del brillo: {}", colorName);
}

} // namespace Quillmere
