/*
 * Declares the group's settings to the schema; WalkElements passes their effect down the tree.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/Schema.h"

namespace Quillmere {

void CanvasGroup::Describe(Schema& schema) {
    schema.Field("alpha", alpha).Field("interactable", interactable).Field("takesTouches", takesTouches);
}

} // namespace Quillmere
