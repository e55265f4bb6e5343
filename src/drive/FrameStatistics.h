#pragma once

#include <vector>

namespace Quillmere {

class Driver;

struct Percentiles {
    double p50 = 0;
    double p99 = 0;
    double max = 0;

    /// Of at least one sample.
    static Percentiles Of(std::vector<double> samples);
};

struct FrameStatistics {
    Percentiles logicMs;
    Percentiles frameMs;
    /// The most in one frame.
    int drawCalls = 0;
};

/// Runs, draws and times the frames of some seconds of play, at least one.
FrameStatistics MeasureFrames(Driver& driver, double seconds);

} // namespace Quillmere
