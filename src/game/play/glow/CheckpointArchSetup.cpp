/*
 * Moves the arch to the checkpoint line of the first lane, scales its sprite to the wanted width
 * and sets its drawing order. It runs at the start if so configured, or by command.
 */
#include "game/play/glow/CheckpointArchSetup.h"

#include "engine/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "game/play/lanes/LaneManager.h"

namespace Quillmere {

namespace {

constexpr float kLineYWithoutLanes = -7;
constexpr int kSortingOrder = 5;
constexpr float kFaintAlpha = 0.3f;

// Falls back to a fixed height if there are no lanes or the first has no checkpoint point. With
// the default offset, the arch then stands at -7 + 0.5 = -6.5.
float LineY(const LaneManager& road) {
    const bool hasLine = !road.lanes.empty() && road.lanes.front().checkpointPoint;
    return hasLine ? road.lanes.front().checkpointPoint->Position().y : kLineYWithoutLanes;
}

} // namespace

void CheckpointArchSetup::Describe(Schema& schema) {
    schema.Field("autoSetupOnStart", autoSetupOnStart).Field("showDebugInfo", showDebugInfo);
    schema.Field("archWidth", archWidth).Field("yOffset", yOffset);
    schema.Command("SetupCheckpointArch", [this] { SetupCheckpointArch(); });
    schema.Command("TestArchVisibility", [this] { TestArchVisibility(); });
}

void CheckpointArchSetup::OnStart() {
    if (autoSetupOnStart) SetupCheckpointArch();
}

void CheckpointArchSetup::SetupCheckpointArch() const {
    const auto road = Find<LaneManager>();
    if (!road) return Log::Error("[Arch] No se encontró LaneManager");
    Object().SetPosition({0, LineY(*road) + yOffset});

    const auto renderer = Get<SpriteRenderer>();
    // The position is already set by now, so an arch without a sprite is still moved.
    if (!renderer || !renderer->sprite) return;
    // Assigned and not multiplied, so repeated set-ups give the same result. A sprite 4 units wide
    // with an `archWidth` of 8 gets a scale of 2.
    Object().localScale.x = archWidth / renderer->sprite.Size().x;
    renderer->sortingLayer = SortingLayer::Default;
    renderer->sortingOrder = kSortingOrder;
    Log::InfoIf(showDebugInfo, "[Arch] y {}, escala {}, orden {}", Position().y, Object().localScale.x, kSortingOrder);
}

void CheckpointArchSetup::TestArchVisibility() const {
    const auto renderer = Get<SpriteRenderer>();
    if (!renderer) return;
    // Each call flips the opacity: 1 becomes 0.3, and 0.3 becomes 1 again. The tint is replaced by
    // white.
    renderer->color = Colors::kWhite.WithAlpha(renderer->color.a > 0.5f ? kFaintAlpha : 1);
    Log::Info("[Arch] Opacidad: {}", renderer->color.a);
}

} // namespace Quillmere
