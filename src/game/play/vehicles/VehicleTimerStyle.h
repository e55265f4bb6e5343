#pragma once

#include <string>

#include "engine/core/Color.h"

namespace Quillmere {

class Schema;

/// The look of a countdown label. The manager holds the shared one and each label its own copy.
struct VehicleTimerStyle {
    /// In the vehicle's local units.
    float timerOffsetY = -5;
    /// Until the first number is shown; from then on the colour tells the time left.
    Color timerColor;
    int fontSize = 140;
    /// False shows whole seconds, rounded up.
    bool showDecimal = true;
    /// "F" and the number of decimals.
    std::string timeFormat = "F1";
    /// The text is rewritten only when the time left has moved by this many seconds.
    float minTimeUpdateStep = 0.05f;

    void DescribeStyle(Schema& schema);
};

} // namespace Quillmere
