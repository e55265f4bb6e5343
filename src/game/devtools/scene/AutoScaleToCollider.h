#pragma once

#include "engine/scene/Component.h"

namespace Quillmere {

/// On its first frame, scales its object evenly so that the sprite is large enough to cover the box collider's size.
class AutoScaleToCollider : public Component {
private:
    void OnStart() override;
};

} // namespace Quillmere
