/*
 * Turns a press on the screen into the choice of a vehicle waiting at the checkpoint. PollTouch
 * and PollMouse each look for a new press of their own kind and pass it to HandleTouch, which
 * converts it to a world point and selects the nearest match. A press that finds none clears the
 * selection.
 */
#include "game/play/inspection/VehiclePicker.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/DebugShapes.h"
#include "engine/ui/Canvas.h"
#include "game/foundation/screen/UISetup.h"
#include "game/play/inspection/TouchFeedback.h"
#include "game/play/vehicles/VehicleController.h"

namespace Quillmere {

namespace {

/// Where the mouse, or else the finger that came down first, was pressed in this frame.
std::optional<Vec2> NewPress(bool ofMouse) {
    const std::vector<Touch>& touches = Input().Touches();
    // Only the first entry of the wanted kind is examined. While one finger is held, a second one
    // coming down gives no press.
    const auto first = std::ranges::find(touches, ofMouse, &Touch::IsMouse);
    if (first == touches.end() || first->phase != Touch::Phase::Began) return std::nullopt;
    return first->position;
}

} // namespace

void VehiclePicker::Describe(Schema& schema) {
    schema.Field("timeDisplayPrefab", timeDisplayPrefab).Field("gameCanvas", gameCanvas);
    schema.Field("touchRadius", touchRadius).Field("touchFeedback", touchFeedback);
}

void VehiclePicker::OnStart() {
    if (!Camera::Main()) Log::Error("[VehicleSelector] No se encontró la cámara principal");
    if (!gameCanvas) gameCanvas = UISetup::FindCanvas();
    if (!touchFeedback) touchFeedback = Find<TouchFeedback>();
    if (timeDisplayPrefab) {
        // The display hangs under the canvas, or under this object if no canvas was found, and
        // stays hidden at first.
        _timeDisplayObject = timeDisplayPrefab.Spawn({}, gameCanvas ? ObjectArg(gameCanvas) : ObjectArg(this));
        _timeDisplayObject->Hide();
    }
}

void VehiclePicker::OnDrawDebug(DebugShapes& shapes) {
    shapes.Circle(Position(), touchRadius, Colors::kYellow);
}

void VehiclePicker::PollTouch() {
    if (const auto position = NewPress(false)) HandleTouch(*position);
}

void VehiclePicker::PollMouse() {
    if (const auto position = NewPress(true)) HandleTouch(*position);
}

void VehiclePicker::HandleTouch(Vec2 screenPosition) {
    const auto camera = Camera::Main();
    if (!camera) return;
    const Ref<VehicleController> vehicle = NearestWaitingVehicle(camera->ScreenToWorld(screenPosition));
    if (!vehicle) return ClearSelection();

    // Read before the selection, so the marker appears where the vehicle stood when it was chosen,
    // whatever SelectVehicle does.
    const Vec2 position = vehicle->Position();
    SelectVehicle(vehicle);
    if (touchFeedback) touchFeedback->ShowTouchFeedback(position);
}

Ref<VehicleController> VehiclePicker::NearestWaitingVehicle(Vec2 worldPoint) const {
    Ref<VehicleController> nearest;
    for (const Collider* collider : Physics().OverlapCircle(worldPoint, touchRadius, {Layer::Vehicles})) {
        const auto vehicle = collider->Get<VehicleController>();
        if (!vehicle || vehicle->currentState != VehicleController::VehicleState::InCheckpoint) continue;
        // Distance is measured to the vehicle's position, not to the edge of its collider. Of two
        // vehicles at 0.4 and 0.6 the first wins; at equal distances the one found earlier stays.
        if (!nearest || Distance(vehicle->Position(), worldPoint) < Distance(nearest->Position(), worldPoint)) {
            nearest = vehicle;
        }
    }
    return nearest;
}

} // namespace Quillmere
