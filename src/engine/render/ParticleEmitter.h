#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Generator.h"
#include "engine/core/Ramp.h"
#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"

namespace Quillmere {

/// Emits particles in a cone that opens along the object's y axis, on game time, from the moment it is enabled. Sizes
/// and speeds are in world units, whatever the object's scale. It draws on a generator of its own.
class ParticleEmitter : public Drawable {
public:
    enum class Space { Local, World };
    friend constexpr auto EnumNames(Space) { return std::array{"Local", "World"}; }

    /// What each particle looks like; a plain square without one.
    Sprite sprite;
    Color startColor;
    float startSize = 1;
    float startSpeed = 5;
    float lifetimeSeconds = 5;
    float ratePerSecond = 10;
    int maxParticles = 1000;
    /// `Local` particles move with the object.
    Space space = Space::Local;
    /// From the axis to the cone's side.
    float coneDegrees = 25;
    float coneRadius = 1;
    /// Added to every particle's own velocity.
    Vec2 drift;
    /// Factors over a particle's life, from 0 to 1.
    Ramp<Color> colorOverLife{{0, Colors::kWhite}};
    Ramp<float> alphaOverLife{{0, 1}};
    Ramp<float> sizeOverLife{{0, 1}};

    void Play() { _emitting = true; }
    /// Stops emitting and removes the particles.
    void StopAndClear();
    int ParticleCount() const { return Count(_particles); }

    void Draw(Painter& painter) override;
    void Describe(Schema& schema) override;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float ageSeconds = 0;
    };

    void OnCreate() override;
    void OnEnable() override { Play(); }
    void OnDisable() override { StopAndClear(); }
    void OnUpdate() override;

    void Emit(float ageSeconds);

    std::vector<Particle> _particles;
    Generator _random;
    /// The fraction of a particle that is still to be emitted.
    float _owed = 0;
    bool _emitting = false;
};

} // namespace Quillmere
