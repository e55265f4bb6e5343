#pragma once

#include "engine/scene/Component.h"

namespace Quillmere {

/// Makes sure that the emergency countdowns have their manager, for a scene that does not count on the start-up hook.
class EmergencySystemInitializer : public Component {
public:
    static void InitializeEmergencySystem();
    static void ForceInitialize() { InitializeEmergencySystem(); }

    void Describe(Schema& schema) override;

private:
    void OnCreate() override;

    bool _autoInitialize = true;
};

} // namespace Quillmere
