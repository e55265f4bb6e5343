/*
 * Holds the scene's glow settings and hands them to a `GlowMaterialCreator`, from which others get
 * the shared material. `OnStart` finds or adds the creator, copies the settings to it and has it
 * create the material. From then on, each setter updates both the manager's own field and the
 * creator. It also keeps a list of registered vehicles and supplies the accident and tow colours,
 * from the theme if there is one.
 */
#include "game/play/glow/GlowManager.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/scene/Assets.h"
#include "game/play/glow/GlowMaterialCreator.h"
#include "game/play/glow/GlowTheme.h"
#include "game/play/glow/VehicleGlowController.h"

namespace Quillmere {

namespace {

constexpr Color kUnthemedAccidentColor{1, 0.1f, 0.1f, 1};
constexpr Color kUnthemedTowSelectionColor{1, 0.5f, 0.1f, 1};

} // namespace

void GlowManager::Describe(Schema& schema) {
    DescribeLook(schema);
    schema.Field("theme", theme).Field("enableGlow", enableGlow).Field("enablePulse", enablePulse);
    schema.Field("debugMode", debugMode);
}

void GlowManager::OnStart() {
    Log::InfoIf(debugMode, "[Glow] Tema: {}", theme ? theme->themeName : "ninguno");
    _materialCreator = GetOrAdd<GlowMaterialCreator>();
    // The cast copies only the `GlowLook` part of the manager. It comes before
    // `CreateGlowMaterial` so that the settings are in place when that runs.
    static_cast<GlowLook&>(*_materialCreator) = *this;
    _materialCreator->CreateGlowMaterial();
}

void GlowManager::RegisterVehicle(Ref<VehicleGlowController> vehicle) {
    if (!vehicle) return;
    // Keeps each vehicle in the list once, so a second registration changes nothing.
    if (std::ranges::count(_vehiclesWithGlow, vehicle) > 0) {
        return Log::InfoIf(debugMode, "[Glow] {} ya estaba registrado", vehicle->Name());
    }
    _vehiclesWithGlow.push_back(vehicle);
}

void GlowManager::UnregisterVehicle(Ref<VehicleGlowController> vehicle) {
    std::erase(_vehiclesWithGlow, vehicle);
}

// Null until `OnStart` has set the creator, so callers need a fallback of their own, as the arch
// has.
std::shared_ptr<Material> GlowManager::GetGlowMaterial() const {
    Log::WarningIf(debugMode && !_materialCreator, "[Glow] Todavía no hay material");
    return _materialCreator ? _materialCreator->GetGlowMaterial() : nullptr;
}

Color GlowManager::GetAccidentGlowColor() const {
    return theme ? theme->accidentGlowColor : kUnthemedAccidentColor;
}

Color GlowManager::GetTowSelectionGlowColor() const {
    return theme ? theme->towSelectionGlowColor : kUnthemedTowSelectionColor;
}

// The field is set even when there is no creator yet. `OnStart` copies it later, so an early call
// is not lost; the setters for intensity, speed and amplitude work the same way.
void GlowManager::SetGlowColor(Color color) {
    glowColor = color;
    if (_materialCreator) _materialCreator->SetGlowColor(color);
}

void GlowManager::SetGlowIntensity(float intensity) {
    glowIntensity = intensity;
    if (_materialCreator) _materialCreator->SetGlowIntensity(intensity);
}

void GlowManager::SetPulseSpeed(float speed) {
    pulseSpeed = speed;
    if (_materialCreator) _materialCreator->SetPulseSpeed(speed);
}

void GlowManager::SetPulseAmplitude(float amplitude) {
    pulseAmplitude = amplitude;
    if (_materialCreator) _materialCreator->SetPulseAmplitude(amplitude);
}

void GlowManager::SetPulseEnabled(bool enabled) {
    enablePulse = enabled;
    // Off is sent as speed 0 while `pulseSpeed` keeps its value. With a speed of 1, switching off
    // sends 0 and switching on sends 1 again.
    if (_materialCreator) _materialCreator->SetPulseSpeed(enabled ? pulseSpeed : 0);
}

void GlowManager::SetGlowEnabled(bool enabled) {
    enableGlow = enabled;
    if (!enabled) RemoveGlowFromAllVehicles();
}

void GlowManager::ApplyGlowToAllVehicles() const {
    for (const Ref<VehicleGlowController>& vehicle : _vehiclesWithGlow) {
        // The reference is tested before the call because a vehicle that is gone stays in the list
        // until it is unregistered.
        if (enableGlow && vehicle && vehicle->ShouldHaveGlow()) ApplyGlowToVehicle(vehicle);
    }
}

void GlowManager::RemoveGlowFromAllVehicles() const {
    for (const Ref<VehicleGlowController>& vehicle : _vehiclesWithGlow) RemoveGlowFromVehicle(vehicle);
}

void GlowManager::ApplyGlowToVehicle(Ref<VehicleGlowController> vehicle) const {
    if (vehicle) Log::InfoIf(debugMode, "[Glow] Se pide brillo para {}", vehicle->Name());
}

void GlowManager::RemoveGlowFromVehicle(Ref<VehicleGlowController> vehicle) const {
    if (vehicle) Log::InfoIf(debugMode, "[Glow] Se pide quitar el brillo de {}", vehicle->Name());
}

} // namespace Quillmere
