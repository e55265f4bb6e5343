#pragma once

#include "engine/core/Color.h"
#include "engine/core/Ramp.h"

namespace Quillmere {

/// The colour of every countdown: white, then yellow, then red as the time runs out.
constexpr Color CountdownColor(float remainingSeconds) {
    constexpr Ramp<Color> kBySeconds{{1, Colors::kRed}, {3, Colors::kYellow}, {5, Colors::kWhite}};
    return kBySeconds.At(remainingSeconds);
}

} // namespace Quillmere
