#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "game/play/vehicles/SirenHooks.h"

namespace Quillmere {

/// Spins the siren lights of an emergency vehicle on duty, and reports once how its emergency ended.
class VehicleSpecialSirenController : public Component, public SirenHooks {
public:
    /// Degrees a second; the sign gives the direction.
    float rotationSpeed = 180;
    bool debugLogs = false;
    bool verboseRotationLog = false;

    /// Does nothing unless the vehicle is on duty, has sirens and has not run out of time.
    void StartSiren();
    void StopSiren();
    void TryAutoEnableSiren() override;
    void OnSpecialTimerExpired() override;
    void OnEnteredCheckpoint() override;
    bool HasExpired() const { return _expired; }

    void Describe(Schema& schema) override;

private:
    void OnCreate() override { StopSiren(); }
    void OnEnable() override;
    void OnDisable() override { StopSiren(); }
    void OnUpdate() override;

    bool MaySound(std::string_view caller) const;
    void SendResult(std::string_view result);
    void Trace(std::string_view message) const;

    bool _active = false;
    bool _expired = false;
    bool _resultSent = false;
};

} // namespace Quillmere
