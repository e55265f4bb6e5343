/*
 * Writes a sorting layer and order to the object's SpriteRenderer, adding one if needed, when the
 * component is created and again on command; fields edited in between have no effect until
 * ConfigureRendering runs.
 */
#include "game/devtools/glow/CheckpointArchRenderer.h"

#include "engine/Engine.h"
#include "engine/render/SpriteRenderer.h"

namespace Quillmere {

void CheckpointArchRenderer::Describe(Schema& schema) {
    schema.Field("sortingLayerName", sortingLayerName).Field("sortingOrder", sortingOrder);
    schema.Command("ConfigureRendering", [this] { ConfigureRendering(); });
}

void CheckpointArchRenderer::ConfigureRendering() const {
    const auto renderer = GetOrAdd<SpriteRenderer>();
    renderer->sortingLayer = sortingLayerName;
    renderer->sortingOrder = sortingOrder;
    Log::Info("[Arch] Capa {}, orden {}", NameOf(sortingLayerName), sortingOrder);
}

} // namespace Quillmere
