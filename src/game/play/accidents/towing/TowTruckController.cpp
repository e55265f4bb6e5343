/*
 * Drives the truck through three phases, Approaching, Hooking and Exiting, by setting the velocity
 * of its body. Initialize gives it the accident and a target near the first wreck, and OnUpdate
 * then steers there until closeness or a contact calls Arrive. Arrive tells the accident and
 * starts HookAndLeave, which waits, sends the truck off and destroys it after a time limit unless
 * OnUpdate finds it off screen sooner. AttachVehicles only sets the wrecks moving at the same exit
 * speed.
 */
#include "game/play/accidents/towing/TowTruckController.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/physics/Body.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/DebugShapes.h"
#include "game/play/accidents/AccidentController.h"
#include "game/play/vehicles/VehicleController.h"

namespace Quillmere::Accidents {

namespace {

// A wreck at (2, 5) gives a stopping point of (2, 3.5).
constexpr Vec2 kStopOffset{0, -1.5f};
constexpr float kArrivalDistance = 0.2f;
constexpr float kOffScreenPixels = 100;
// Removes the truck even when IsOffScreen can't tell, as without a main camera.
constexpr float kMaxExitSeconds = 10;

} // namespace

void TowTruckController::OnCreate() {
    _body = GetOrAdd<Body>();
    if (ShowSprite(arrivingSprite)) Log::InfoIf(debugLogs, "[TowTruck] Initialized with arriving sprite");
}

void TowTruckController::Initialize(Ref<AccidentController> accident, Vec2 firstVehiclePosition) {
    _targetAccident = accident;
    _targetPosition = firstVehiclePosition + kStopOffset;
    Object().layer = Layer::Vehicles;
    FitToSize();
    if (const auto renderer = Get<SpriteRenderer>())
        renderer->flipX = (_targetPosition - Position()).Normalized().x < 0;
    Log::InfoIf(debugLogs, "[TowTruck] Initialized, moving to ({:.2f}, {:.2f})", _targetPosition.x, _targetPosition.y);
}

// Scales the object evenly so that the sprite fits inside the vehicle size. A 2x5 sprite in a 1x2
// vehicle gives ratios 0.5 and 0.4; the smaller, 0.4, draws it 0.8x2 without distortion. Without a
// collider or a sprite the scale is 1.
void TowTruckController::FitToSize() {
    const Vec2 size{vehicleWidth, vehicleHeight};
    const auto box = Get<BoxCollider>();
    const auto renderer = Get<SpriteRenderer>();
    if (box) {
        box->size = size;
        box->isTrigger = true;
    }
    float scale = 1;
    if (box && renderer && renderer->sprite) {
        const Vec2 drawn = renderer->sprite.Size();
        const Vec2 fit = size / drawn;
        scale = std::min(fit.x, fit.y);
        Log::InfoIf(debugLogs,
                    "[TowTruck] Scale adjusted to {0} (sprite size: ({1:.2f}, {2:.2f}), collider size: ({3:.2f}, "
                    "{4:.2f}), vehicle size: {3}x{4})",
                    scale, drawn.x, drawn.y, size.x, size.y);
    } else {
        Log::InfoIf(debugLogs, "[TowTruck] Using fallback scale 1.0 (vehicle size configured: {}x{})", size.x, size.y);
    }
    Object().localScale = {scale, scale};
}

bool TowTruckController::ShowSprite(const Sprite& sprite) const {
    const auto renderer = Get<SpriteRenderer>();
    if (!renderer || !sprite) return false;
    renderer->sprite = sprite;
    return true;
}

// The off-screen test waits for Exiting, because a truck still on its way in may be outside the
// view.
void TowTruckController::OnUpdate() {
    if (_phase == Phase::Approaching) {
        Approach();
    } else if (_phase == Phase::Exiting && IsOffScreen()) {
        Log::InfoIf(debugLogs, "[TowTruck] Off screen, destroying");
        Object().Destroy();
    }
}

void TowTruckController::Approach() {
    const Vec2 way = _targetPosition - Position();
    // With the default fields, the speed is 3 at distance 2, 1.75 at distance 1 and 0.75 at the
    // arrival distance of 0.2.
    const float speed = Lerp(moveSpeed, minSpeed, InverseLerp(slowdownDistance, 0, way.Length()));
    _body->velocity = way.Normalized() * speed;
    // Must follow the velocity assignment: Arrive zeroes the velocity, and steering after it would
    // set the truck moving again.
    if (way.Length() <= kArrivalDistance) Arrive();
}

void TowTruckController::OnContactBegin(Collider& other) {
    // The phase test keeps a later contact from starting a second HookAndLeave. A matching contact
    // may stop the truck short of its target point.
    if (HasArrived() || !_targetAccident || !_targetAccident->ContainsVehicle(other.Get<VehicleController>())) return;
    Log::InfoIf(debugLogs, "[TowTruck] Collision detected with accident vehicle {}, stopping", other.Name());
    Arrive();
}

void TowTruckController::Arrive() {
    // The phase changes before the accident is told, so IsHooking is already true inside
    // OnTowTruckArrived.
    _phase = Phase::Hooking;
    _body->velocity = {};
    if (ShowSprite(towingSprite)) Log::InfoIf(debugLogs, "[TowTruck] Changed to towing sprite");
    Log::InfoIf(debugLogs, "[TowTruck] Arrived at target");
    if (_targetAccident) _targetAccident->OnTowTruckArrived();
    Run(HookAndLeave());
}

Routine TowTruckController::HookAndLeave() {
    Log::InfoIf(debugLogs, "[TowTruck] Starting to hook vehicles");
    co_await Seconds(hookTime);

    _phase = Phase::Exiting;
    // Only y is set, so the truck leaves straight down from wherever it stopped.
    _body->velocity = {0, -exitSpeed};
    Log::InfoIf(debugLogs, "[TowTruck] Starting exit in straight line with {} vehicles", _attachedVehicles.size());
    co_await Seconds(kMaxExitSeconds);
    Object().Destroy();
}

// Replaces any earlier list. Empty references are skipped when the wrecks are started but still
// count in the log.
void TowTruckController::AttachVehicles(std::vector<Ref<VehicleController>> vehicles) {
    _attachedVehicles = std::move(vehicles);
    Log::InfoIf(debugLogs, "[TowTruck] Attached {} vehicles", _attachedVehicles.size());
    for (const auto& vehicle : _attachedVehicles) {
        if (vehicle) vehicle->StartTowTruckMovement(exitSpeed);
    }
}

bool TowTruckController::IsOffScreen() const {
    const auto camera = Camera::Main();
    return camera && camera->WorldToScreen(Position()).y < -kOffScreenPixels;
}

void TowTruckController::OnDrawDebug(DebugShapes& shapes) {
    if (!debugLogs) return;
    if (!HasArrived()) {
        shapes.Line(Position(), _targetPosition, Colors::kBlue);
        shapes.Circle(_targetPosition, slowdownDistance, Colors::kYellow);
    }
    // The green line is as long as one second of travel at the current velocity.
    shapes.Line(Position(), Position() + _body->velocity, Colors::kGreen);
}

void TowTruckController::Describe(Schema& schema) {
    schema.Field("moveSpeed", moveSpeed).Field("slowdownDistance", slowdownDistance).Field("minSpeed", minSpeed);
    schema.Field("hookTime", hookTime).Field("exitSpeed", exitSpeed);
    schema.Field("vehicleWidth", vehicleWidth).Field("vehicleHeight", vehicleHeight);
    schema.Field("arrivingSprite", arrivingSprite).Field("towingSprite", towingSprite).Field("debugLogs", debugLogs);
}

} // namespace Quillmere::Accidents
