#pragma once

namespace Quillmere::TimersOverlayCameraSetup {

/// A start-up hook. Stacks a camera on the scene's own that draws the interface layer alone, untinted by the night.
void Install();

} // namespace Quillmere::TimersOverlayCameraSetup
