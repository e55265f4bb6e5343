#pragma once

#include "engine/scene/Component.h"

namespace Quillmere {

/// Gives a scene the four core managers that it lacks, and nothing to spawn.
class SimpleSetup : public Component {
public:
    bool autoSetup = true;

    static void CreateBasicComponents();

    void Describe(Schema& schema) override;

private:
    void OnStart() override;
};

} // namespace Quillmere
