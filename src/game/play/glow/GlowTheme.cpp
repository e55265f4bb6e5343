/*
 * Lists a theme's data for the schema: the look and the style through their own functions, then
 * the fields that the theme itself declares.
 */
#include "game/play/glow/GlowTheme.h"

#include "engine/scene/Schema.h"

namespace Quillmere {

void GlowTheme::Describe(Schema& schema) {
    DescribeLook(schema);
    DescribeStyle(schema);
    schema.Field("themeName", themeName).Field("enablePulse", enablePulse);
    schema.Field("accidentGlowColor", accidentGlowColor).Field("towSelectionGlowColor", towSelectionGlowColor);
    schema.Field("fadeInCurve", fadeInCurve).Field("fadeOutCurve", fadeOutCurve);
}

} // namespace Quillmere
