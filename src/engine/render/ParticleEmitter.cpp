/*
 * Simulates short-lived particles and paints each as a sprite or a plain square. An update first
 * moves and ages the particles, then removes the expired ones and emits new ones, so a new
 * particle is not aged twice. Positions are kept in world space or in the object's unscaled space,
 * and emitting and drawing must agree on which.
 */
#include "engine/render/ParticleEmitter.h"

#include <algorithm>

#include "engine/render/Painter.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Schema.h"

namespace Quillmere {

namespace {

Affine Unscaled(const Affine& space) {
    return {space.xAxis.Normalized(), space.yAxis.Normalized(), space.origin};
}

} // namespace

void ParticleEmitter::OnCreate() {
    _random = Generator(Id());
}

void ParticleEmitter::StopAndClear() {
    _emitting = false;
    _owed = 0;
    _particles.clear();
}

void ParticleEmitter::OnUpdate() {
    const float delta = Clock().Delta();
    for (Particle& particle : _particles) {
        particle.position += particle.velocity * delta;
        particle.ageSeconds += delta;
    }
    std::erase_if(_particles, [this](const Particle& particle) { return particle.ageSeconds >= lifetimeSeconds; });
    if (!_emitting || !(ratePerSecond > 0)) return;

    // Each is as old as if it had left at its own moment, so that a long frame does not emit a clump.
    _owed += ratePerSecond * delta;
    while (_owed >= 1 && ParticleCount() < maxParticles) Emit(--_owed / ratePerSecond);
    // At a rate of 10, owing 2.5 emits two particles aged 0.15 and 0.05 seconds and leaves 0.5.
    // Whole particles that the maximum held back are dropped here, so no burst follows once there
    // is room.
    _owed -= std::floor(_owed);
}

void ParticleEmitter::Emit(float ageSeconds) {
    // One draw sets both the starting point and the angle, so particles nearer the edge lean
    // further out: 0.5 with 25 degrees starts halfway to the edge and leaves at 12.5 degrees.
    const float side = _random.Range(-1, 1);
    const float angle = side * coneDegrees * kRadiansPerDegree;
    const Affine frame = space == Space::World ? Unscaled(Object().LocalToWorld()) : Affine{};
    const Vec2 velocity = frame.ApplyToDirection(Vec2{std::sin(angle), std::cos(angle)} * startSpeed + drift);
    _particles.push_back({frame.Apply(Vec2{side * coneRadius, 0}) + velocity * ageSeconds, velocity, ageSeconds});
}

void ParticleEmitter::Draw(Painter& painter) {
    // World particles already have their final positions, so the object's transform must not be
    // applied again.
    painter.transform = space == Space::World ? Affine{} : Unscaled(painter.transform);
    for (const Particle& particle : _particles) {
        const float life = InverseLerp(0, lifetimeSeconds, particle.ageSeconds);
        const float size = startSize * sizeOverLife.At(life);
        const Rect area = Rect::Around(particle.position, {size, size});
        Color color = startColor * colorOverLife.At(life);
        color.a *= alphaOverLife.At(life);
        if (sprite) {
            painter.Draw(sprite, area, color);
        } else {
            painter.Fill(area, color);
        }
    }
}

void ParticleEmitter::Describe(Schema& schema) {
    Drawable::Describe(schema);
    schema.Field("sprite", sprite).Field("startColor", startColor).Field("startSize", startSize);
    schema.Field("startSpeed", startSpeed).Field("lifetimeSeconds", lifetimeSeconds);
    schema.Field("ratePerSecond", ratePerSecond).Field("maxParticles", maxParticles).Field("space", space);
    schema.Field("coneDegrees", coneDegrees).Field("coneRadius", coneRadius).Field("drift", drift);
}

} // namespace Quillmere
