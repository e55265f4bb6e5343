/*
 * Lists the colour and the touch flag as fields of a schema.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/Schema.h"

namespace Quillmere {

void Graphic::Describe(Schema& schema) {
    schema.Field("color", color).Field("takesTouches", takesTouches);
}

} // namespace Quillmere
