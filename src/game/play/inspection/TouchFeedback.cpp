/*
 * Puts a short-lived marker at a point in the world, from the template if there is one, or else as
 * a generated disc. ShowTouchFeedback replaces the marker and restarts the timer that OnUpdate
 * counts down to remove it.
 */
#include "game/play/inspection/TouchFeedback.h"

#include "engine/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"

namespace Quillmere {

namespace {

constexpr int kDiscPixels = 32;
constexpr float kDiscRadiusPixels = kDiscPixels / 2.0f;
constexpr float kSolidRadiusPixels = 14;
constexpr float kDiscScale = 0.5f;
constexpr int kSortingOrder = 100;

Color DiscPixel(int x, int y) {
    const Vec2 pixel{static_cast<float>(x), static_cast<float>(y)};
    const float distance = Distance(pixel, {kDiscRadiusPixels, kDiscRadiusPixels});
    // The bounds run from the outer to the inner radius, so alpha falls outwards: 1 at 14 pixels
    // from the centre, 0.5 at 15 and 0 at 16. This softens the edge.
    return Colors::kWhite.WithAlpha(InverseLerp(kDiscRadiusPixels, kSolidRadiusPixels, distance));
}

} // namespace

void TouchFeedback::Describe(Schema& schema) {
    schema.Field("touchIndicatorPrefab", touchIndicatorPrefab);
    schema.Field("indicatorDuration", indicatorDuration).Field("indicatorColor", indicatorColor);
}

void TouchFeedback::ShowTouchFeedback(Vec2 worldPosition) {
    // The old marker goes first; once the reference is overwritten, nothing here could remove it.
    if (_currentIndicator) _currentIndicator->Destroy();
    _currentIndicator = touchIndicatorPrefab ? touchIndicatorPrefab.Spawn(worldPosition) : CreateDisc(worldPosition);
    _indicatorTimer = indicatorDuration;
}

void TouchFeedback::OnUpdate() {
    if (!_currentIndicator) return;
    _indicatorTimer -= Clock().Delta();
    if (_indicatorTimer <= 0) _currentIndicator->Destroy();
}

Ref<SceneObject> TouchFeedback::CreateDisc(Vec2 worldPosition) {
    // The disc is generated on first use and kept for later markers. It is white, so the
    // renderer's colour alone decides how it looks.
    if (!_disc) _disc = Sprite::FromTexture("TouchIndicator", Texture::Generate(kDiscPixels, kDiscPixels, DiscPixel));
    const auto renderer = CreateObjectWith<SpriteRenderer>("TouchIndicator");
    renderer->sprite = _disc;
    renderer->color = indicatorColor;
    renderer->sortingLayer = SortingLayer::Foreground;
    renderer->sortingOrder = kSortingOrder;
    renderer->Object().SetPosition(worldPosition);
    renderer->Object().localScale = {kDiscScale, kDiscScale};
    return &renderer->Object();
}

} // namespace Quillmere
