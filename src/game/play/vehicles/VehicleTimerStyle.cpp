/*
 * Registers the style fields in one place, so that the manager and each label describe the same
 * set.
 */
#include "game/play/vehicles/VehicleTimerStyle.h"

#include "engine/scene/Schema.h"

namespace Quillmere {

void VehicleTimerStyle::DescribeStyle(Schema& schema) {
    schema.Field("timerOffsetY", timerOffsetY).Field("timerColor", timerColor).Field("fontSize", fontSize);
    schema.Field("showDecimal", showDecimal)
        .Field("timeFormat", timeFormat)
        .Field("minTimeUpdateStep", minTimeUpdateStep);
}

} // namespace Quillmere
