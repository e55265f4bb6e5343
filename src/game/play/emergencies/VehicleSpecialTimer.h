#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/play/emergencies/EmergencyTimerData.h"
#include "game/play/vehicles/EmergencyPassHooks.h"

namespace Quillmere {

/// An emergency countdown that runs on the vehicle itself, with the outcomes of `EmergencyTimerManager`'s. The spawner
/// uses the manager, so a template that also carried this would be rewarded twice.
class VehicleSpecialTimer : public Component, public EmergencyPassHooks {
public:
    void Initialize(Ref<VehicleController> vehicle, Ref<Text> timerText, float seconds);

    void OnSuccessfulPass() override;
    void OnCheckpointReached();
    void OnTimerExpired();

    std::string GetLocalizedVehicleName() const;
    /// A plainer popup than the one that an expiry shows.
    void ShowEmergencyExpiredPopup() const;
    Routine HideTimerAfterDelay(float seconds) const;

private:
    Routine TimerCountdown();
    Routine MonitorCheckpointEntry();
    /// False when there has been an outcome already.
    bool Complete();
    // What the shared outcomes have just done, for the log.
    void LogSuccess() const;
    void LogExpiry(int penalty) const;

    EmergencyTimerData _countdown;
    bool _isActive = false;
    bool _hasCompleted = false;
};

} // namespace Quillmere
