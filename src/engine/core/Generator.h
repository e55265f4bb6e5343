#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Numbers.h"

namespace Quillmere {

/// A small pseudo-random generator whose sequence depends on nothing but its seed.
class Generator {
public:
    explicit Generator(std::uint64_t seed = 0) : _state(seed) {}

    std::uint64_t NextBits();
    /// Uniform in [0, 1).
    float Value();
    /// Uniform between the bounds.
    float Range(float from, float to);
    /// Uniform in [min, maxExclusive); `min` when that is empty.
    int Between(int min, int maxExclusive);
    bool Chance(float probability) { return Value() < probability; }
    /// A uniformly drawn element of a list that is not empty.
    decltype(auto) Pick(auto& list) { return list[Between(0, Count(list))]; }

private:
    std::uint64_t _state;
};

/// The run's shared generator.
Generator& Rng();

/// Fresh seeds: from the system in a real run, from the run's seed in a repeatable one.
std::uint64_t NextEntropy();

/// Starts the run's entropy and shared generator from `seed`, or from the system without one.
void SeedRandomness(std::optional<std::uint64_t> seed);

/// Draws an index by weight: the first item at which the running sum reaches a uniform draw below the total. Items
/// without weight are never drawn. Nothing when the weights do not add up to more than 0.
template <class List, class WeightOf>
std::optional<int> WeightedChoice(Generator& random, const List& items, WeightOf weightOf) {
    float total = 0;
    for (const auto& item : items) total += static_cast<float>(weightOf(item));
    if (!(total > 0)) return std::nullopt;

    const float draw = random.Range(0, total);
    float sum = 0;
    int index = 0;
    for (const auto& item : items) {
        const auto weight = static_cast<float>(weightOf(item));
        sum += weight;
        if (weight > 0 && draw <= sum) return index;
        ++index;
    }
    return std::nullopt;
}

} // namespace Quillmere
