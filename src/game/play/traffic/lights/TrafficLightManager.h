#pragma once

#include <limits>
#include <string_view>
#include <vector>

#include "engine/core/Generator.h"
#include "engine/core/Names.h"
#include "engine/scene/Singleton.h"

namespace Quillmere {

/// Keeps one light for each lane and, during a match, runs each through its own cycle of random length.
class TrafficLightManager : public Singleton<TrafficLightManager> {
public:
    enum class TLState { Green, Amber, Red };
    friend constexpr auto EnumNames(TLState) { return std::array{"Green", "Amber", "Red"}; }

    /// A lane's light; green while there is no manager.
    static TLState StateOf(int lane);

    /// Green for a lane that does not exist.
    TLState GetLaneState(int laneIdx) const;
    /// The game seconds before a lane's light changes; without a running cycle it keeps its state for ever.
    double SecondsLeft(int laneIdx) const;
    int LaneCount() const { return Count(_lanes); }

    /// Lets the lights run in the tutorial, and be forced. Either way every cycle starts again.
    void SetTutorialModeEnabled(bool enabled);
    bool IsTutorialModeEnabled() const { return _tutorialModeActive; }
    /// Only in tutorial mode. The lane keeps the state until it is forced again or that mode ends.
    void ForceTrafficLightState(int laneIdx, TLState state);

private:
    struct Lane {
        TLState state = TLState::Green;
        /// In game seconds.
        double changesAt = kNever;
        RoutineHandle cycle;
    };
    static constexpr double kNever = std::numeric_limits<double>::infinity();

    void OnCreate() override { ClaimLastingInstance(); }
    void OnEnable() override;
    void OnDisable() override;

    void ReadSettings();
    bool MayCycle() const;
    void BeginMatch();
    void Restart();
    void StopCycles();
    Routine CycleLane(int lane, Generator random);
    Wait Hold(int lane, TLState state, float seconds, std::string_view reason = "random");
    void SetState(int lane, TLState state, float seconds, std::string_view reason);

    std::vector<Lane> _lanes{3};
    bool _enabledByConfig = true;
    bool _modeArcadeEnabled = true;
    bool _modeTutorialEnabled = false;
    bool _tutorialModeActive = false;
    float _greenMin = 8;
    float _greenMax = 15;
    float _redMin = 6;
    float _redMax = 10;
    float _amberS = 2;
    float _cooldownMin = 1;
};

/// A start-up hook: makes the light manager, and the services that it listens to.
namespace TrafficLightsBootstrap {
void Boot();
} // namespace TrafficLightsBootstrap

} // namespace Quillmere
