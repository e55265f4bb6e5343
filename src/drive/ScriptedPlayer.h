#pragma once

#include <functional>

namespace Quillmere {

class Driver;

/// Plays a match for tests and benchmarks. It may look at anything, but acts only by tapping: it opens the sheet of the
/// vehicle that will leave first, reads it for a while, decides, and closes the timeout popups that get in its way.
/// While an accident needs a truck and no vehicle is about to leave, it holds the tow button.
class ScriptedPlayer {
public:
    explicit ScriptedPlayer(Driver& driver) : _driver(driver) {}

    /// Real seconds from opening a sheet to deciding.
    double readSeconds = 2.5;
    bool decidesRightly = true;
    bool tows = true;
    /// Called before every move, so at least every other frame: the place for checks and for further habits.
    std::function<void()> beforeMove;

    /// Plays until the time is up or the match is over.
    void Play(double seconds);
    /// One tap, or one frame of waiting.
    void Move();
    int Decisions() const { return _decisions; }

private:
    /// Presses, holds or lets go of the tow button. False when it did none of these.
    bool WorkTowButton(bool hasTime);
    /// False when there is none to close.
    bool ClosePopup();

    Driver& _driver;
    double _sheetOpenedAt = 0;
    int _decisions = 0;
    bool _isHolding = false;
};

} // namespace Quillmere
