#pragma once

#include <string_view>

#include "engine/scene/Singleton.h"

namespace Quillmere {

/// Watches for a jam, when every lane that is not on red is blocked, and takes reputation if one outlasts a countdown.
class CongestionManager : public Singleton<CongestionManager> {
public:
    /// How long a countdown runs before its banner shows, or half of a shorter one: many are called off sooner, and a
    /// banner that came and went at once would only flash.
    static constexpr float kBannerDelaySeconds = 1;

    /// A countdown that is running keeps its length.
    void ApplyConfig(bool enabled, int counterSeconds, int cooldownSeconds, int penalty);
    void NotifySpawnSucceeded();
    /// No lane had room for a new vehicle.
    void NotifySpawnBlocked();

    bool IsCounting() const { return _counterRunning; }
    /// A countdown has lasted its banner's delay, and its banner is on the screen.
    bool IsCountdownShown() const { return _counterRunning && _bannerShown; }
    static bool AllLanesBlockedOrUnsafe();

private:
    void OnCreate() override;
    void OnUpdate() override;

    void TryStartCounter();
    Routine CountDown();
    void CancelCounter(std::string_view reason);
    void ApplyPenalty() const;
    void StartCooldown();
    void Reset();
    /// Gives way to a timed top popup, and comes back at a tick after it.
    void RenderJamHud(float seconds);
    /// A tutorial run teaches what a jam costs, so it has the detector whatever the configuration, a countdown long
    /// enough for its card, and the penalty of one point that its card names.
    bool IsEnabled() const;
    int CounterSeconds() const;
    int Penalty() const;

    bool _enabledFlag = true;
    int _counterSeconds = 10;
    int _cooldownSeconds = 2;
    int _penalty = 1;

    bool _counterRunning = false;
    bool _bannerShown = false;
    /// When the present jam was first seen; negative without one.
    float _allBlockedSince = -1;
    RoutineHandle _counter;
    RoutineHandle _cooldown;
};

} // namespace Quillmere
