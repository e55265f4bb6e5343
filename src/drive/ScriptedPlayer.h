#pragma once

#include <functional>

namespace Quillmere {

class Driver;

/// Plays a match for tests and benchmarks. It may look at anything, but acts only by tapping: it opens the sheet of the
/// vehicle that will leave first, reads it for a while, decides, and closes the timeout popups that get in its way.
class ScriptedPlayer {
public:
    explicit ScriptedPlayer(Driver& driver) : _driver(driver) {}

    /// Real seconds from opening a sheet to deciding.
    double readSeconds = 2.5;
    bool decidesRightly = true;
    /// Called before every move, so at least every other frame: the place for checks and for further habits.
    std::function<void()> beforeMove;

    /// Plays until the time is up or the match is over.
    void Play(double seconds);
    /// One tap, or one frame of waiting.
    void Move();
    int Decisions() const { return _decisions; }

private:
    Driver& _driver;
    double _sheetOpenedAt = 0;
    int _decisions = 0;
};

} // namespace Quillmere
