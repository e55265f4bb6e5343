/*
 * Hands the schema the fields that decide a drawable's order and its grading.
 */
#include "engine/render/Drawable.h"

#include "engine/scene/Schema.h"

namespace Quillmere {

void Drawable::Describe(Schema& schema) {
    schema.Field("sortingLayer", sortingLayer).Field("sortingOrder", sortingOrder).Field("emissive", emissive);
}

} // namespace Quillmere
