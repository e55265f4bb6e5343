/*
 * Plays frames through the driver, keeping each one's timings, and reduces them to percentiles and
 * the highest draw-call count.
 */
#include "drive/FrameStatistics.h"

#include <algorithm>

#include "drive/Driver.h"
#include "engine/core/Numbers.h"

namespace Quillmere {

Percentiles Percentiles::Of(std::vector<double> samples) {
    std::ranges::sort(samples);
    // Takes the nearest rank, without interpolating: of 10 sorted samples, 0.5 gives the fifth and
    // 0.99 rounds 9.9 up to the tenth. No samples would make the index invalid, and `at` throws.
    const auto at = [&](double share) { return samples.at(CeilToInt(share * Count(samples)) - 1); };
    return {at(0.5), at(0.99), samples.back()};
}

FrameStatistics MeasureFrames(Driver& driver, double seconds) {
    driver.Draw(); // the first drawing compiles shaders and loads textures
    std::vector<double> logicMs;
    std::vector<double> frameMs;
    int drawCalls = 0;
    for (int frames = std::max(1, RoundToInt(seconds / Driver::kFrameSeconds)); frames > 0; --frames) {
        const Driver::FrameCost cost = driver.StepAndDraw();
        logicMs.push_back(cost.logicMs);
        frameMs.push_back(cost.frameMs);
        drawCalls = std::max(drawCalls, cost.drawCalls);
    }
    return {Percentiles::Of(logicMs), Percentiles::Of(frameMs), drawCalls};
}

} // namespace Quillmere
