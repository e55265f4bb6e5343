#pragma once

#include "engine/scene/Component.h"

namespace Quillmere {

/// Applies the manager's style to every countdown label whenever `applyNow` is set, and clears it.
class VehicleTimerAutoConfig : public Component {
public:
    bool applyNow = false;

    void Describe(Schema& schema) override;

private:
    void OnUpdate() override;
};

} // namespace Quillmere
