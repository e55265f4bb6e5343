#pragma once

#include <cstdint>

namespace Quillmere {

/// The time of the frame loop. Game time follows the time scale; real time does not. Both stand still within a frame.
class FrameClock {
public:
    static constexpr float kPhysicsStepSeconds = 0.02f;
    static constexpr float kMaxGameStepSeconds = 1.0f / 3;

    /// Game seconds since the run began.
    float Now() const { return static_cast<float>(_gameSeconds); }
    /// Game seconds that this frame covers.
    float Delta() const { return _gameDelta; }
    float RealNow() const { return static_cast<float>(_realSeconds); }
    float RealDelta() const { return _realDelta; }
    /// The same clocks in full precision.
    double GameSeconds() const { return _gameSeconds; }
    double RealSeconds() const { return _realSeconds; }
    std::int64_t FrameCount() const { return _frameCount; }

    float TimeScale() const { return _timeScale; }
    /// 0 freezes game time, from the next frame on.
    void SetTimeScale(float scale);

    /// The most frames a second that the window draws; 0 leaves it to the display.
    int frameRateCap = 0;

    void Advance(double realSeconds);

private:
    double _gameSeconds = 0;
    double _realSeconds = 0;
    float _gameDelta = 0;
    float _realDelta = 0;
    float _timeScale = 1;
    std::int64_t _frameCount = 0;
};

FrameClock& Clock();

} // namespace Quillmere
