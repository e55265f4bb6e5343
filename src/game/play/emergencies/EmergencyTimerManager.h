#pragma once

#include <utility>
#include <vector>

#include "engine/scene/Singleton.h"
#include "game/play/emergencies/EmergencyTimerData.h"

namespace Quillmere {

/// Runs the countdowns of all emergency vehicles from one routine, which works every few frames and exists only while
/// there is a countdown. It outlives scenes; the countdown of a vehicle that is gone is dropped without an outcome.
class EmergencyTimerManager : public Singleton<EmergencyTimerManager> {
public:
    bool debugMode = false;

    /// The start-up hook.
    static void Bootstrap();

    /// `timerText` may be absent. An outcome that hides the label hides the text's parent.
    void RegisterTimer(Ref<VehicleController> vehicleController, Ref<Text> timerText, float initialTime);
    /// Drops the vehicle's newest countdown without an outcome.
    void UnregisterTimer(Ref<VehicleController> vehicleController);
    void StartMasterTimer();
    void StopMasterTimer();

    /// The live countdowns, and those that have ended since the last performance report.
    std::pair<int, int> GetStats() const;
    /// From 0, the last second, to 3, more than five.
    static int GetColorZone(float seconds);
    void LogPerformanceMetrics();

    void Describe(Schema& schema) override;

private:
    void OnCreate() override;

    Routine MasterTimerUpdateCoroutine();
    void Sweep(float stepSeconds);
    /// True when the countdown has ended.
    static bool Advance(EmergencyTimerData& timer, float stepSeconds);

    int _updateEveryFrames = 3;
    std::vector<EmergencyTimerData> _activeTimers;
    RoutineHandle _masterTimerCoroutine;
    int _frameCounter = 0;
    int _logCounter = 0;
    int _totalTimersProcessed = 0;
    float _lastMetricsReset = 0;
};

} // namespace Quillmere
