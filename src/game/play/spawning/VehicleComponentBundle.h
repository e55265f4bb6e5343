#pragma once

#include <optional>

#include "engine/scene/SceneObject.h"

namespace Quillmere {

class Denunciable;
class HumoParticulas;
class VehicleController;
class VehicleData;
class VehicleGlowController;
class VehicleLightsController;
class VehicleSpecialSirenController;

/// The components of one vehicle, for setting it up. Each is looked up once, whether or not it is there.
class VehicleComponentBundle {
public:
    explicit VehicleComponentBundle(SceneObject& vehicle) : _vehicle(vehicle) {}

    Ref<VehicleController> Controller();
    Ref<VehicleData> Data();
    Ref<VehicleGlowController> Glow();
    Ref<VehicleSpecialSirenController> SirenController();
    Ref<Quillmere::Denunciable> Denunciable();
    Ref<VehicleLightsController> Lights();
    Ref<HumoParticulas> Humo();

    /// These add the component when it is missing.
    Ref<VehicleGlowController> EnsureGlow();
    Ref<Quillmere::Denunciable> EnsureDenunciable();
    Ref<VehicleLightsController> EnsureLights();

private:
    template <class T>
    Ref<T> LookUp(std::optional<Ref<T>>& known);

    SceneObject& _vehicle;
    std::optional<Ref<VehicleController>> _controller;
    std::optional<Ref<VehicleData>> _data;
    std::optional<Ref<VehicleGlowController>> _glow;
    std::optional<Ref<VehicleSpecialSirenController>> _siren;
    std::optional<Ref<Quillmere::Denunciable>> _denunciable;
    std::optional<Ref<VehicleLightsController>> _lights;
    std::optional<Ref<HumoParticulas>> _humo;
};

} // namespace Quillmere
