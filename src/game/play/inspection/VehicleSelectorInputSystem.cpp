/*
 * Decides in each frame which devices the base picker polls, and stretches the image of the time
 * display at start, if there is one.
 */
#include "game/play/inspection/VehicleSelectorInputSystem.h"

#include "engine/Engine.h"
#include "engine/ui/Ui.h"
#include "game/play/MatchState.h"

namespace Quillmere {

void VehicleSelectorInputSystem::Describe(Schema& schema) {
    VehiclePicker::Describe(schema);
    schema.Field("touchAction", touchAction).Field("mouseAction", mouseAction);
}

void VehicleSelectorInputSystem::OnStart() {
    VehiclePicker::OnStart();
    if (const Ref<Image> image = TimeDisplay() ? TimeDisplay()->Get<Image>() : nullptr) Ui::Edit(image).Stretch();
    Log::InfoIf(!HasActions(), "[VehicleSelector] Sin acciones asignadas: se lee la entrada directamente");
}

void VehicleSelectorInputSystem::OnUpdate() {
    // Setting one action makes this false, and the pause then no longer matters: with touchAction
    // alone, touch is polled in every frame and the mouse in none.
    const bool hearsBoth = !HasActions() && !MatchState::IsPaused();
    if (hearsBoth || touchAction) PollTouch();
    if (hearsBoth || mouseAction) PollMouse();
}

} // namespace Quillmere
