#pragma once

#include "engine/scene/Component.h"

namespace Quillmere {

class VehicleSpawner;

/// Tells the spawner when its vehicle is destroyed, by whomever.
class VehicleLifetimeHook : public Component {
public:
    Ref<VehicleSpawner> spawner;

private:
    void OnDestroy() override;
};

} // namespace Quillmere
