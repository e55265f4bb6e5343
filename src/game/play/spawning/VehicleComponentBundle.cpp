/*
 * Collects a vehicle's components for code that sets it up, and remembers each lookup. The plain
 * accessors go through LookUp, while the Ensure methods add what is missing and overwrite the
 * remembered result, so later accessors see the new component. The vehicle is held by reference
 * and must outlive the bundle.
 */
#include "game/play/spawning/VehicleComponentBundle.h"

#include "game/play/emergencies/VehicleSpecialSirenController.h"
#include "game/play/glow/VehicleGlowController.h"
#include "game/play/vehicles/HumoParticulas.h"
#include "game/play/vehicles/VehicleController.h"
#include "game/play/vehicles/VehicleLightsController.h"
#include "game/play/vehicles/papers/Denunciable.h"
#include "game/play/vehicles/papers/VehicleData.h"

namespace Quillmere {

template <class T>
Ref<T> VehicleComponentBundle::LookUp(std::optional<Ref<T>>& known) {
    // An empty optional means not looked up yet; one that holds an empty Ref means looked up and
    // absent. A component added later without an Ensure method therefore stays unseen if it was
    // asked for before.
    return known ? *known : known.emplace(_vehicle.Get<T>());
}

Ref<VehicleController> VehicleComponentBundle::Controller() {
    return LookUp(_controller);
}

Ref<VehicleData> VehicleComponentBundle::Data() {
    return LookUp(_data);
}

Ref<VehicleGlowController> VehicleComponentBundle::Glow() {
    return LookUp(_glow);
}

Ref<VehicleSpecialSirenController> VehicleComponentBundle::SirenController() {
    return LookUp(_siren);
}

Ref<Denunciable> VehicleComponentBundle::Denunciable() {
    return LookUp(_denunciable);
}

Ref<VehicleLightsController> VehicleComponentBundle::Lights() {
    return LookUp(_lights);
}

Ref<HumoParticulas> VehicleComponentBundle::Humo() {
    return LookUp(_humo);
}

Ref<VehicleGlowController> VehicleComponentBundle::EnsureGlow() {
    return _glow.emplace(_vehicle.GetOrAdd<VehicleGlowController>());
}

Ref<Denunciable> VehicleComponentBundle::EnsureDenunciable() {
    // Qualified because inside the class the plain name means the accessor.
    return _denunciable.emplace(_vehicle.GetOrAdd<Quillmere::Denunciable>());
}

Ref<VehicleLightsController> VehicleComponentBundle::EnsureLights() {
    return _lights.emplace(_vehicle.GetOrAdd<VehicleLightsController>());
}

} // namespace Quillmere
