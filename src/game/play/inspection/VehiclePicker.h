#pragma once

#include "engine/scene/Template.h"

namespace Quillmere {

class Canvas;
class TouchFeedback;
class VehicleController;

/// What the selectors share: turning a tap into the nearest waiting vehicle, and holding on to it.
class VehiclePicker : public Component {
public:
    Template timeDisplayPrefab;
    /// The scene's, when absent.
    Ref<Canvas> gameCanvas;
    /// In world units.
    float touchRadius = 1;
    /// The scene's, when absent.
    Ref<TouchFeedback> touchFeedback;
    Ref<VehicleController> selectedVehicle;

    Ref<VehicleController> GetSelectedVehicle() const { return selectedVehicle; }
    bool HasSelectedVehicle() const { return static_cast<bool>(selectedVehicle); }

    void Describe(Schema& schema) override;

protected:
    void OnStart() override;
    void OnDrawDebug(DebugShapes& shapes) override;

    /// These handle this frame's press of the first finger, and that of the mouse.
    void PollTouch();
    void PollMouse();
    /// Selects the vehicle near a point of the screen, or else none.
    virtual void HandleTouch(Vec2 screenPosition);
    virtual void SelectVehicle(Ref<VehicleController> vehicle) { selectedVehicle = vehicle; }
    virtual void ClearSelection() { selectedVehicle = nullptr; }

    /// Made from the template, and hidden.
    Ref<SceneObject> TimeDisplay() const { return _timeDisplayObject; }

private:
    Ref<VehicleController> NearestWaitingVehicle(Vec2 worldPoint) const;

    Ref<SceneObject> _timeDisplayObject;
};

} // namespace Quillmere
