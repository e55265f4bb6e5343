#pragma once

#include "engine/scene/Component.h"

namespace Quillmere {

/// Makes its scene start in capture mode, and removes itself.
class VideoModeBootstrap : public Component {
private:
    void OnCreate() override;
};

} // namespace Quillmere
