#pragma once

#include "engine/core/Generator.h"

/// Uniform draws, from a generator that the caller owns or, without one, from a shared one.
namespace Quillmere::Services::Random::RandomService {

/// A generator with a stream of its own: equal entropy does not give equal generators.
Generator CreateIndependent(int entropy);
Generator& Shared();

/// Between the bounds, which may come in either order.
float NextFloat(Generator& random, float minInclusive, float maxInclusive);
float NextFloat(float minInclusive, float maxInclusive);
/// An empty range gives its minimum, without a draw.
int NextInt(Generator& random, int minInclusive, int maxExclusive);
bool Chance(Generator& random, float probability);

} // namespace Quillmere::Services::Random::RandomService

namespace Quillmere {
namespace RandomService = Services::Random::RandomService;
} // namespace Quillmere
