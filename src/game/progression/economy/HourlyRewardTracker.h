#pragma once

#include <string>

#include "engine/scene/Singleton.h"

namespace Quillmere::Economy {

/// Counts the minutes of the game clock from the start of a match to its game over, and pays for the whole hours. A
/// restart in place keeps what was counted and not paid; loading the match's scene discards it.
class HourlyRewardTracker : public Singleton<HourlyRewardTracker> {
public:
    void AddGameMinutes(float minutes);
    /// Gives the brevins credited, which the cap may cut. Counting stops until the next match begins.
    int FlushAndGrantOnGameOver();

private:
    void OnCreate() override { ClaimLastingInstance(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnSceneLoaded(const std::string& scene);

    float _accumulatedGameMinutes = 0;
    bool _isTracking = false;
};

} // namespace Quillmere::Economy
