/*
 * Seeds generators and draws from them. Calls without a generator use the shared one, so they all
 * advance the same stream and influence each other's results.
 */
#include "game/foundation/services/RandomService.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/Local.h"
#include "engine/core/Math.h"
#include "engine/scene/Clock.h"

namespace Quillmere::Services::Random::RandomService {

namespace {

constexpr std::uint32_t kTickMultiplier = 486187739;

struct SharedGenerator {
    Generator generator = CreateIndependent(0);
};

} // namespace

Generator CreateIndependent(int entropy) {
    // Unsigned, so that the arithmetic wraps.
    const auto milliseconds = static_cast<std::uint32_t>(Saturate<std::int64_t>(Clock().RealSeconds() * 1000));
    // Mixes the caller's entropy, a fresh entropy value and the running time, so that equal
    // arguments still lead to different seeds.
    const std::uint32_t mixed = static_cast<std::uint32_t>(entropy) ^ static_cast<std::uint32_t>(NextEntropy()) ^
                                (milliseconds * kTickMultiplier);
    // The absolute value is taken in 64 bits because that of -2147483648 does not fit an int; it
    // becomes 2147483648 and saturates to 2147483647. A zero is raised to 1 below.
    const int seed = Saturate<int>(std::abs(std::int64_t{static_cast<std::int32_t>(mixed)}));
    return Generator(static_cast<std::uint64_t>(std::max(seed, 1)));
}

Generator& Shared() {
    return Local<SharedGenerator>().generator;
}

float NextFloat(Generator& random, float minInclusive, float maxInclusive) {
    // Sorting the bounds makes (5, 2) draw between 2 and 5.
    return random.Range(std::min(minInclusive, maxInclusive), std::max(minInclusive, maxInclusive));
}

float NextFloat(float minInclusive, float maxInclusive) {
    return NextFloat(Shared(), minInclusive, maxInclusive);
}

int NextInt(Generator& random, int minInclusive, int maxExclusive) {
    return random.Between(minInclusive, maxExclusive);
}

bool Chance(Generator& random, float probability) {
    return random.Chance(probability);
}

} // namespace Quillmere::Services::Random::RandomService
