#pragma once

#include "engine/scene/Component.h"
#include "game/play/glow/ArchGlowStyle.h"

namespace Quillmere {

class CheckpointArchGlowController;

/// Finds the arch and gives it a glow controller with these settings. One that is already showing takes them up at its
/// next change of state.
class CheckpointArchGlowSetup : public Component, public ArchGlowStyle {
public:
    bool setupOnStart = true;

    void SetupArchGlow() const;
    static Ref<SceneObject> FindCheckpointArch();
    void ConfigureGlowController(Ref<CheckpointArchGlowController> controller) const;
    void UpdateExistingController(Ref<CheckpointArchGlowController> controller) const;

    void Describe(Schema& schema) override;

private:
    void OnStart() override;
    void SetupIntenseRedGlow();
    void SetupSoftRedGlow();
    void SetupNoPulseGlow();
};

} // namespace Quillmere
