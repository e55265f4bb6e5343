#pragma once

namespace Quillmere {

/// What the folders below the HUD show on it and ask of it, so that they need not know it. `GameHUDManager` provides
/// it; find it as a component.
class MatchHud {
public:
    /// The game clock, in minutes since midnight.
    virtual int GameTimeMinutes() const = 0;
    /// The pause menu is up.
    virtual bool IsGamePaused() const = 0;
    virtual void SetScore(int score) = 0;
    virtual void SetReputation(int value, int maximum) = 0;

    virtual ~MatchHud() = default;
};

} // namespace Quillmere
