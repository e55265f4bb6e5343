/*
 * Declares the one call that registers the rendering component types.
 */
#pragma once

namespace Quillmere {

class ComponentRegistry;

void RegisterRenderComponents(ComponentRegistry& registry);

} // namespace Quillmere
