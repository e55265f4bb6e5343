#pragma once

#include "engine/scene/Component.h"

namespace Quillmere {

/// Moves the checkpoint line of every lane to one height.
class CheckpointPositionAdjuster : public Component {
public:
    bool adjustOnStart = true;
    float newCheckpointY = -7;
    bool showAdjustmentInfo = true;

    void AdjustCheckpointPositions() const;
    static void ShowCurrentCheckpointPositions();

    void Describe(Schema& schema) override;

private:
    void OnStart() override;
};

} // namespace Quillmere
