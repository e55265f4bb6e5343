/*
 * Finds the checkpoint arch and copies this component's inherited ArchGlowStyle onto its glow
 * controller, adding a controller if the arch has none. The presets change the style fields first
 * and then run SetupArchGlow, so their values stay in force for later runs. The remove and test
 * commands skip the arch lookup and act on the controller's Instance().
 */
#include "game/devtools/glow/CheckpointArchGlowSetup.h"

#include "engine/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "game/devtools/glow/CheckpointArchRenderer.h"
#include "game/play/glow/CheckpointArchGlowController.h"
#include "game/play/glow/CheckpointArchSetup.h"

namespace Quillmere {

namespace {

/// Calls the arch's glow controller, or warns that there is none.
void WithController(void (CheckpointArchGlowController::*operation)()) {
    const auto controller = CheckpointArchGlowController::Instance();
    if (!controller) return Log::Warning("[Arch] El arco no tiene controlador de brillo");
    (*controller.*operation)();
}

} // namespace

void CheckpointArchGlowSetup::Describe(Schema& schema) {
    using Controller = CheckpointArchGlowController;
    DescribeStyle(schema);
    schema.Field("setupOnStart", setupOnStart);
    schema.Command("SetupArchGlow", [this] { SetupArchGlow(); });
    schema.Command("SetupIntenseRedGlow", [this] { SetupIntenseRedGlow(); });
    schema.Command("SetupSoftRedGlow", [this] { SetupSoftRedGlow(); });
    schema.Command("SetupNoPulseGlow", [this] { SetupNoPulseGlow(); });
    schema.Command("RemoveArchGlow", [] { WithController(&Controller::Destroy); });
    schema.Command("TestLowReputationGlow", [] { WithController(&Controller::ForceLowReputationState); });
    schema.Command("TestNormalState", [] { WithController(&Controller::ForceNormalState); });
}

void CheckpointArchGlowSetup::OnStart() {
    if (setupOnStart) SetupArchGlow();
}

void CheckpointArchGlowSetup::SetupArchGlow() const {
    const Ref<SceneObject> arch = FindCheckpointArch();
    if (!arch) return Log::Error("[Arch] No se encontró el arco del checkpoint");
    // An arch that already has a controller gets new settings rather than a second controller.
    if (const auto existing = arch->Get<CheckpointArchGlowController>()) return UpdateExistingController(existing);
    ConfigureGlowController(arch->Add<CheckpointArchGlowController>());
}

// Goes from the surest sign to the weakest: a setup component, a renderer component, the exact
// name, then a sprite with "arch" in its name. The last test ignores case and position, so
// "SearchLamp" would match too. Returns null if all four fail.
Ref<SceneObject> CheckpointArchGlowSetup::FindCheckpointArch() {
    if (const auto setup = Find<CheckpointArchSetup>()) return &setup->Object();
    if (const auto renderer = Find<CheckpointArchRenderer>()) return &renderer->Object();
    if (const auto named = FindObject("CheckpointArch")) return named;
    const auto lookalike = FindIf<SpriteRenderer>(
        [](const SpriteRenderer& sprite) { return ContainsIgnoringCase(sprite.Name(), "arch"); });
    return lookalike ? &lookalike->Object() : nullptr;
}

void CheckpointArchGlowSetup::ConfigureGlowController(Ref<CheckpointArchGlowController> controller) const {
    // The cast narrows the assignment to the ArchGlowStyle part, so the controller's other state
    // is left alone.
    if (controller) static_cast<ArchGlowStyle&>(*controller) = *this;
}

void CheckpointArchGlowSetup::UpdateExistingController(Ref<CheckpointArchGlowController> controller) const {
    Log::Warning("[Arch] El arco ya tiene controlador de brillo: se actualiza");
    ConfigureGlowController(controller);
}

void CheckpointArchGlowSetup::SetupIntenseRedGlow() {
    MakeIntense();
    // Set after MakeIntense, so that red holds whatever colour that call leaves.
    lowReputationColor = Colors::kRed;
    SetupArchGlow();
}

void CheckpointArchGlowSetup::SetupSoftRedGlow() {
    // Switched on explicitly, because SetupNoPulseGlow may have left it off.
    enablePulse = true;
    glowIntensity = 0.5f;
    pulseSpeed = 1.5f;
    pulseAmplitude = 0.2f;
    lowReputationColor = {1, 0.3f, 0.3f, 1};
    SetupArchGlow();
}

void CheckpointArchGlowSetup::SetupNoPulseGlow() {
    // Intensity and colour stay as last set: after the soft preset, the steady glow keeps
    // intensity 0.5.
    enablePulse = false;
    SetupArchGlow();
}

} // namespace Quillmere
