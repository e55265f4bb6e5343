#pragma once

#include <string>

#include "engine/scene/Ref.h"

namespace Quillmere {

class Text;
class VehicleController;

/// One emergency vehicle's countdown: its label, and what each of its three outcomes does. Whoever owns it counts it
/// down and applies at most one outcome. The vehicle and the label may be absent.
class EmergencyTimerData {
public:
    EmergencyTimerData() = default;
    EmergencyTimerData(Ref<Quillmere::VehicleController> vehicle, Ref<Text> timerText, float initialTime);

    Ref<Quillmere::VehicleController> VehicleController;
    Ref<Text> TimerText;
    /// Seconds; it may fall below 0 before the outcome is applied.
    float RemainingTime = 0;
    float InitialTime = 0;
    /// -1 until the first draw.
    float LastDisplayedTime = -1;
    /// What the events call the vehicle.
    std::string vehicleName;

    /// The points for getting through, and for being let through after a stop, with some seconds left.
    static float SuccessReward(float remainingSeconds);
    static float CheckpointReward(float remainingSeconds);

    void UpdateDisplay();
    void HideTimerUI() const;

    /// The vehicle crossed the line in time.
    void OnSuccess() const;
    /// The time ran out first. It costs one point of reputation, whatever the event is told to report.
    void OnExpired(int reportedPenalty = 1) const;
    /// The vehicle stopped at the line, and is released.
    void OnCheckpointReached() const;

private:
    int Lane() const;
};

} // namespace Quillmere
