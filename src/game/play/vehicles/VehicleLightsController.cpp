/*
 * Reads the match clock, decides whether the hour calls for lights and switches the front and rear
 * lamp objects to match. UpdateLightsActive runs at creation and again in each late update, so a
 * new hour or a changed forced-off index shows up without any further call. Sorting is not
 * refreshed that way: it is set at creation and whenever UpdateSortingOrdersExternal is called.
 */
#include "game/play/vehicles/VehicleLightsController.h"

#include "engine/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "game/play/DayNightManager.h"
#include "game/play/MatchHud.h"

namespace Quillmere {

namespace {

void SortLights(const VehicleLightsController::Lights& lights, const SpriteRenderer& body, int orderOffset) {
    for (const Ref<SceneObject>& light : lights) {
        const auto sprite = light ? light->Get<SpriteRenderer>() : nullptr;
        if (!sprite) continue;
        sprite->sortingLayer = body.sortingLayer;
        sprite->sortingOrder = body.sortingOrder + orderOffset;
    }
}

} // namespace

void VehicleLightsController::Describe(Schema& schema) {
    schema.Field("frontLights", frontLights).Field("rearLights", rearLights).Field("enableAtDusk", enableAtDusk);
    schema.Field("enforceSorting", enforceSorting);
    schema.Field("frontOrderOffset", frontOrderOffset).Field("rearOrderOffset", rearOrderOffset);
    schema.Field("forcedFrontOffIndex", forcedFrontOffIndex).Field("forcedRearOffIndex", forcedRearOffIndex);
}

void VehicleLightsController::OnCreate() {
    _hud = Find<MatchHud>(Search::IncludeInactive); // a hidden HUD still knows the hour
    _dayNightManager = Find<DayNightManager>();
    UpdateLightsActive();
    UpdateSortingOrdersExternal();
}

bool VehicleLightsController::ShouldLightsBeOn() const {
    const int minutes = _hud ? _hud->GameTimeMinutes() : 0;
    const DayNightManager* phases = _dayNightManager.Get();
    const int dawn = TimeOfDay::Limited(phases ? phases->dawnStart : TimeOfDay::kDawnStart);
    const int dusk = TimeOfDay::Limited(phases ? phases->duskStart : TimeOfDay::kDuskStart);
    const int night = TimeOfDay::Limited(phases ? phases->nightStart : TimeOfDay::kNightStart);
    // The lit span wraps past midnight, so the two ends are joined with "or". With dawn at 360 and
    // night at 1260, minute 1300 passes the first test and minute 100 the second.
    return minutes >= night || minutes < dawn || (enableAtDusk && minutes >= dusk);
}

void VehicleLightsController::UpdateLightsActive() {
    const bool on = ShouldLightsBeOn();
    ToggleLights(frontLights, on, forcedFrontOffIndex);
    ToggleLights(rearLights, on, forcedRearOffIndex);
}

void VehicleLightsController::UpdateSortingOrdersExternal() {
    const auto body = Get<SpriteRenderer>();
    if (!enforceSorting || !body) return;
    // The sign of the offsets is forced: a front offset of -2 acts as 2, and a rear offset of 3
    // becomes -1, so the rear lamps stay under the body.
    SortLights(frontLights, *body, std::abs(frontOrderOffset));
    SortLights(rearLights, *body, std::min(rearOrderOffset, -1));
}

void VehicleLightsController::ToggleLights(const Lights& lights, bool on, int forcedOffIndex) {
    for (int i = 0; i < Count(lights); ++i) {
        // An index of kNoLight (-1) matches no lamp, so the whole group then follows `on`.
        const bool lit = on && i != forcedOffIndex;
        // This runs in each late update, so a lamp already in the right state is left alone.
        if (lights[i] && lights[i]->IsActive() != lit) lights[i]->SetActive(lit);
    }
}

} // namespace Quillmere
