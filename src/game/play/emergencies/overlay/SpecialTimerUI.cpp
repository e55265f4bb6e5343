/*
 * Keeps a countdown and draws it beside a vehicle, projecting the vehicle's world position to the
 * screen on each update.
 */
#include "game/play/emergencies/overlay/SpecialTimerUI.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "game/play/vehicles/VehicleController.h"

namespace Quillmere {

namespace {

// In world units, as it is added before the projection.
constexpr Vec2 kOffsetFromVehicle{0, -0.8f};

} // namespace

void SpecialTimerUI::AttachToVehicle(Ref<VehicleController> vehicle, float seconds) {
    _vehicle = vehicle;
    _timer = seconds;
    _timerText = Object().GetInChildren<Text>();
    UpdatePositionAndTime();
}

void SpecialTimerUI::UpdatePositionAndTime() {
    if (!_vehicle) return;
    // Stops at zero: with 0.01 s left and a frame of 0.02 s, the result is 0.
    _timer = std::max(0.0f, _timer - Clock().Delta());
    if (_timerText) _timerText->SetDecimal(_timer, 1, "s");
    if (const auto camera = Camera::Main()) {
        Placement().PlaceAtScreenPoint(camera->WorldToScreen(_vehicle->Position() + kOffsetFromVehicle));
    }
}

} // namespace Quillmere
