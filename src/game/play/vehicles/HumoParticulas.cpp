/*
 * Builds a vehicle's smoke from two particle emitters, dark soot and a pale haze, on an object of
 * its own under the vehicle. The vehicle's sprite gives the sorting and the starting point;
 * without one, a box collider or constants stand in. Both emitters draw the same generated disc
 * and start from the same settings, which the haze then partly overrides. An accident changes the
 * soot alone.
 */
#include "game/play/vehicles/HumoParticulas.h"

#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"

namespace Quillmere {

namespace {

constexpr int kPuffPixels = 64;
constexpr float kPuffRadiusPixels = 30.4f;
constexpr float kGapBehindVehicle = 0.1f;
constexpr float kOffsetWithoutShape = 0.7f;
constexpr int kOrderWithoutSprite = -10;

constexpr Color Grey(float level, float alpha = 1) {
    return {level, level, level, alpha};
}

Color PuffPixel(float distance) {
    // Opacity falls evenly from the centre: 1 at 0 pixels, 0.5 at 15.2, 0 from 30.4 on. That is
    // less than half of the 64-pixel texture, so the disc fades out before its border.
    return Colors::kWhite.WithAlpha(Clamp01(1 - distance / kPuffRadiusPixels));
}

struct SharedPuff {
    Sprite sprite = Sprite::FromTexture("SmokePuff", Texture::GenerateRound(kPuffPixels, PuffPixel));
};

Ref<SpriteRenderer> SpriteOf(const SceneObject& vehicle) {
    if (const auto own = vehicle.Get<SpriteRenderer>()) return own;
    // Searching from the parent also finds a sprite on a sibling; an object without a parent
    // searches its own children.
    return (vehicle.Parent() ? *vehicle.Parent() : vehicle).GetInChildren<SpriteRenderer>();
}

/// How far behind the vehicle's centre the plume starts, in its local units.
float TailOffset(const SceneObject& vehicle, Ref<SpriteRenderer> sprite) {
    if (sprite) {
        const float scale = vehicle.WorldScale().y;
        // Dividing by the scale turns the sprite's height into local units: a height of 2 at scale
        // 0.5 gives 2 / 2 / 0.5 + 0.1 = 2.1. A scale near zero counts as 1 to avoid the division
        // by zero.
        return sprite->Bounds().Height() / 2 / (Approximately(scale, 0) ? 1 : scale) + kGapBehindVehicle;
    }
    auto box = vehicle.Get<BoxCollider>();
    if (!box && vehicle.Parent()) box = vehicle.Parent()->GetInChildren<BoxCollider>();
    // The collider's size is used as it is, without the division by scale.
    return box ? box->size.y / 2 + kGapBehindVehicle : kOffsetWithoutShape;
}

// The haze runs through this too, so a change here reaches it wherever AddHaze sets no value of
// its own, such as the particle limit and the fading.
void SetUpExhaust(ParticleEmitter& plume) {
    plume.sprite = HumoParticulas::ObtenerMaterialCompartido();
    plume.startColor = Grey(0.35f, 0.92f);
    plume.startSize = 0.15f;
    plume.lifetimeSeconds = 1;
    plume.startSpeed = 0.9f;
    plume.maxParticles = 90;
    plume.ratePerSecond = 22;
    plume.coneDegrees = 25;
    plume.coneRadius = 0.08f;
    plume.drift = {0, 0.5f};
    plume.colorOverLife = {{0, Grey(0.15f)}, {0.2f, Grey(0.35f)}};
    plume.alphaOverLife = {{0, 1}, {0.2f, 0.92f}, {1, 0}};
}

/// Soot alone is lost against the asphalt, above all at night, so it rises in front of a pale haze.
void AddHaze(const ParticleEmitter& soot) {
    SceneObject::Create("Haze", &soot.Object())->Add<ParticleEmitter>([&](ParticleEmitter& haze) {
        SetUpExhaust(haze);
        haze.startColor = Grey(0.8f, 0.75f);
        haze.startSize = 1;
        haze.lifetimeSeconds = 1.2f;
        haze.ratePerSecond = 14;
        haze.coneDegrees = 40;
        haze.colorOverLife = {{0, Colors::kWhite}};
        haze.sizeOverLife = {{0, 0.45f}, {1, 1.4f}};
        haze.emissive = true;
        haze.sortingLayer = soot.sortingLayer;
        haze.sortingOrder = soot.sortingOrder - 1;
    });
}

} // namespace

Sprite HumoParticulas::ObtenerMaterialCompartido() {
    return Local<SharedPuff>().sprite;
}

void HumoParticulas::CrearSistemaHumo() {
    // A second call does nothing, so the smoke can be made before the first frame and OnStart then
    // leaves it alone.
    if (_sistemaHumo) return;
    const auto sprite = SpriteOf(Object());
    const auto plume = SceneObject::Create("HumoParticulas", this);
    plume->localPosition = {0, TailOffset(Object(), sprite)};
    _sistemaHumo = plume->Add<ParticleEmitter>(SetUpExhaust);
    _sistemaHumo->sortingLayer = sprite ? sprite->sortingLayer : SortingLayer::Vehicles;
    // One step below the vehicle, and the haze one below that: a sprite at 5 gives 4 and 3.
    // AddHaze copies these values, so it has to come after them.
    _sistemaHumo->sortingOrder = sprite ? sprite->sortingOrder - 1 : kOrderWithoutSprite;
    AddHaze(*_sistemaHumo);
}

void HumoParticulas::ConfigureForAccident() {
    if (!_sistemaHumo) return;
    ParticleEmitter& plume = *_sistemaHumo;
    // At 35 a second and 1.1 s each, about 39 puffs live at once, still below the limit of 90.
    plume.ratePerSecond = 35;
    plume.startColor = Grey(0.15f);
    plume.lifetimeSeconds = 1.1f;
    plume.colorOverLife = {{0, Grey(0.12f)}};
    plume.alphaOverLife = {{0, 0}, {0.09f, 1}, {0.73f, 1}, {1, 0}};
    plume.sizeOverLife = {{0, 0.6f}, {0.3f, 1.2f}, {0.7f, 1}, {1, 0.3f}};
}

void HumoParticulas::OnDestroy() {
    // The plume is a separate object, so it would outlive a component that is removed from a
    // vehicle that stays.
    if (_sistemaHumo) _sistemaHumo->Object().Destroy();
}

} // namespace Quillmere
