/*
 * Turns the running traffic into JSON: the light state for the lanes, then one object for each
 * vehicle controller. DescribeTraffic walks both lists and stores the two arrays in the caller's
 * value, while DescribeVehicle builds a single entry and uses CountDark for its lamps. Nothing is
 * kept between calls, so a reply shows the traffic as it stood during that call.
 */
#include "drive/TrafficState.h"

#include <algorithm>

#include "drive/Driver.h"
#include "engine/Engine.h"
#include "game/play/lanes/LaneManager.h"
#include "game/play/traffic/lights/TrafficLightManager.h"
#include "game/play/vehicles/HumoParticulas.h"
#include "game/play/vehicles/VehicleController.h"
#include "game/play/vehicles/VehicleLightsController.h"
#include "game/play/vehicles/papers/Denunciable.h"

namespace Quillmere {

namespace {

// Empty slots are skipped, so a lamp that is absent does not count as dark: one active lamp, one
// inactive and one empty slot give 1.
int CountDark(const VehicleLightsController::Lights& lamps) {
    return Saturate<int>(std::ranges::count_if(lamps, [](const auto& lamp) { return lamp && !lamp->IsActive(); }));
}

Json DescribeVehicle(VehicleController& vehicle) {
    const Vec2 onScreen = Driver::PointOfWorld(vehicle.Position());
    const bool reportable = Denunciable::IsReportable(vehicle);
    // May be empty. It is dereferenced only when `reportable` is true, so that flag has to imply
    // that the component exists.
    const auto offence = vehicle.Get<Denunciable>();
    const auto lights = vehicle.Get<VehicleLightsController>();
    // Also false without a lights controller, which is what lets "darkLamps" below dereference
    // `lights`.
    const bool lightsNeeded = lights && lights->ShouldLightsBeOn();
    return Json::Object({
        {"id", vehicle.Id()},
        {"name", vehicle.Name()},
        {"lane", vehicle.currentLane},
        {"state", NameOf(vehicle.currentState)},
        {"x", vehicle.Position().x},
        {"y", vehicle.Position().y},
        {"screen", Json::Array({onScreen.x, onScreen.y})},
        {"waitLeft", vehicle.isInCheckpoint ? vehicle.RemainingWait() : 0.0f},
        {"reportable", reportable},
        {"infraction", reportable && offence->denunciaAsignada ? Json(NameOf(*offence->denunciaAsignada)) : Json()},
        {"emergency", vehicle.IsSpecialVehicle()},
        {"marked", vehicle.ShouldIgnoreBrakingForAccident()},
        {"smoking", static_cast<bool>(vehicle.Get<HumoParticulas>())},
        {"lightsNeeded", lightsNeeded},
        {"darkLamps", lightsNeeded ? CountDark(lights->frontLights) + CountDark(lights->rearLights) : 0},
    });
}

} // namespace

void DescribeTraffic(Json& state) {
    // Items follow the order of the manager's lane list, not the value of `laneIndex`.
    Json lights = Json::Array();
    for (const auto& lane : Find<LaneManager>()->lanes)
        lights.Append(NameOf(TrafficLightManager::StateOf(lane.laneIndex)));
    state.Set("lights", std::move(lights));

    Json vehicles = Json::Array();
    ForEach<VehicleController>([&](VehicleController& vehicle) { vehicles.Append(DescribeVehicle(vehicle)); });
    state.Set("vehicles", std::move(vehicles));
}

} // namespace Quillmere
