#pragma once

#include "engine/scene/Component.h"

namespace Quillmere {

/// Places the arch by the checkpoint line, and stretches it across the road.
class CheckpointArchSetup : public Component {
public:
    bool autoSetupOnStart = true;
    /// In world units; the offset counts from the line.
    float archWidth = 8;
    float yOffset = 0.5f;
    bool showDebugInfo = false;

    void SetupCheckpointArch() const;

    void Describe(Schema& schema) override;

private:
    void OnStart() override;
    void TestArchVisibility() const;
};

} // namespace Quillmere
