/*
 * Turns each stretch of real time into a scaled and capped step of game time.
 */
#include "engine/scene/Clock.h"

#include <algorithm>

#include "engine/core/Local.h"

namespace Quillmere {

void FrameClock::SetTimeScale(float scale) {
    constexpr float kFastest = 100;
    // A NaN scale fails the comparison and so becomes 0, as negative ones do.
    _timeScale = scale > 0 ? std::min(scale, kFastest) : 0;
}

void FrameClock::Advance(double realSeconds) {
    // The cap follows the scaling: 0.25 real seconds at scale 2 give a third of a second, not 0.5.
    const double gameSeconds = std::min<double>(realSeconds * _timeScale, kMaxGameStepSeconds);
    _realSeconds += realSeconds;
    _gameSeconds += gameSeconds;
    _realDelta = static_cast<float>(realSeconds);
    _gameDelta = static_cast<float>(gameSeconds);
    ++_frameCount;
}

FrameClock& Clock() {
    return Local<FrameClock>();
}

} // namespace Quillmere
