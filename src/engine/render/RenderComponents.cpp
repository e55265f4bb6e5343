/*
 * Adds the component types that take part in rendering to a registry in one call, so callers need
 * not include their headers.
 */
#include "engine/render/RenderComponents.h"

#include "engine/render/Camera.h"
#include "engine/render/ColorGrading.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"

namespace Quillmere {

void RegisterRenderComponents(ComponentRegistry& registry) {
    registry.Add<Camera, ColorGrading, ParticleEmitter, SpriteRenderer>();
}

} // namespace Quillmere
