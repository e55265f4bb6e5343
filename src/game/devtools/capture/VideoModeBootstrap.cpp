#include "game/devtools/capture/VideoModeBootstrap.h"

#include "engine/scene/Find.h"
#include "game/devtools/capture/VideoModeManager.h"

namespace Quillmere {

void VideoModeBootstrap::OnCreate() {
    FindOrCreate<VideoModeManager>();
    Destroy();
}

} // namespace Quillmere
