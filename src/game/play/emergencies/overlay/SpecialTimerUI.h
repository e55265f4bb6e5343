#pragma once

#include "engine/ui/UiRect.h"

namespace Quillmere {

class Text;
class VehicleController;

/// A countdown on a screen canvas that follows a vehicle. It stops at 0, and nothing comes of that.
class SpecialTimerUI : public UiComponent {
public:
    void AttachToVehicle(Ref<VehicleController> vehicle, float seconds);
    /// Takes one frame off the countdown.
    void UpdatePositionAndTime();
    float GetCurrentTime() const { return _timer; }

private:
    Ref<VehicleController> _vehicle;
    Ref<Text> _timerText;
    float _timer = 0;
};

} // namespace Quillmere
