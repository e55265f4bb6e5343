/*
 * Registers a style's sprites, colours, timings and text theme under fixed field names. The
 * timings come from the base struct, so one call covers both types. A component built on the style
 * calls this from its own Describe and then adds the fields that belong to it alone.
 */
#include "game/foundation/ui/feedback/FeedbackStyle.h"

#include "engine/scene/Assets.h"
#include "game/foundation/ui/TextTheme.h"

namespace Quillmere {

void FeedbackStyle::DescribeStyle(Schema& schema) {
    schema.Field("successSprite", successSprite).Field("successColor", successColor);
    schema.Field("errorSprite", errorSprite).Field("errorColor", errorColor);
    schema.Field("warningSprite", warningSprite).Field("warningColor", warningColor);
    schema.Field("infoSprite", infoSprite).Field("infoColor", infoColor);
    schema.Field("jamSprite", jamSprite).Field("jamColor", jamColor);
    schema.Field("emergencyExpiredSprite", emergencyExpiredSprite);
    schema.Field("emergencyExpiredColor", emergencyExpiredColor);
    schema.Field("showDuration", showDuration).Field("fadeInTime", fadeInTime).Field("fadeOutTime", fadeOutTime);
    schema.Field("upwardMovement", upwardMovement).Field("textTheme", textTheme);
}

} // namespace Quillmere
