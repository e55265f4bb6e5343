/*
 * Gathers the parts of tap selection on one object at creation, then passes questions and
 * deselection on to the selector.
 */
#include "game/play/inspection/VehicleSelectionSystem.h"

#include "engine/scene/Schema.h"
#include "game/foundation/screen/UISetup.h"
#include "game/play/inspection/TouchFeedback.h"
#include "game/play/inspection/VehicleSelector.h"

namespace Quillmere {

void VehicleSelectionSystem::Describe(Schema& schema) {
    schema.Field("vehicleSelector", vehicleSelector).Field("touchFeedback", touchFeedback).Field("uiSetup", uiSetup);
    schema.Field("autoSetupComponents", autoSetupComponents);
}

void VehicleSelectionSystem::OnCreate() {
    // With the set-up switched off the references stay as the scene gave them, so they may be
    // null, which the selector calls below allow for.
    if (!autoSetupComponents) return;
    uiSetup = GetOrAdd<UISetup>();
    uiSetup->setupCameraForUI = false;
    touchFeedback = GetOrAdd<TouchFeedback>();
    vehicleSelector = GetOrAdd<VehicleSelector>();
    // Handed over so that the selector works with this object's marker instead of searching the
    // scene.
    vehicleSelector->touchFeedback = touchFeedback;
}

Ref<VehicleController> VehicleSelectionSystem::GetSelectedVehicle() const {
    return vehicleSelector ? vehicleSelector->GetSelectedVehicle() : nullptr;
}

void VehicleSelectionSystem::DeselectVehicle() const {
    if (vehicleSelector) vehicleSelector->DeselectVehicle(true);
}

} // namespace Quillmere
