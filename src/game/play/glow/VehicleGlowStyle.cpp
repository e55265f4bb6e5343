/*
 * Names the style's settings for the schema: when a vehicle glows, how long its fades last and
 * which colours it takes. The theme and the controller both call this, so they expose the same
 * fields.
 */
#include "game/play/glow/VehicleGlowStyle.h"

#include "engine/scene/Schema.h"

namespace Quillmere {

void VehicleGlowStyle::DescribeStyle(Schema& schema) {
    schema.Field("enableGlow", enableGlow).Field("glowWhenInCheckpoint", glowWhenInCheckpoint);
    schema.Field("fadeInDuration", fadeInDuration).Field("fadeOutDuration", fadeOutDuration);
    schema.Field("colorMode", colorMode).Field("defaultColor", defaultColor).Field("customColor", customColor);
    schema.Field("approvedCorrectColor", approvedCorrectColor).Field("deniedCorrectColor", deniedCorrectColor);
    schema.Field("approvedIncorrectColor", approvedIncorrectColor).Field("deniedIncorrectColor", deniedIncorrectColor);
}

} // namespace Quillmere
