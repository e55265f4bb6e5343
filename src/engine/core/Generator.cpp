/*
 * Provides the pseudo-random numbers of a run. One generator serves only to make seeds, and the
 * shared one starts from its first output; both live together in Randomness, so a fixed seed fixes
 * both sequences.
 */
#include "engine/core/Generator.h"

#include <random>

#include "engine/core/Local.h"

namespace Quillmere {

namespace {

std::uint64_t SystemEntropy() {
    std::random_device device;
    return (std::uint64_t{device()} << 32U) | device();
}

// The order of the members matters: `shared` is seeded from `entropy`, which must be built first.
struct Randomness {
    Generator entropy{SystemEntropy()};
    Generator shared{entropy.NextBits()};
};

} // namespace

// A counter passed through a 64-bit mixing function (the "split mix" construction).
std::uint64_t Generator::NextBits() {
    std::uint64_t bits = _state += 0x9E3779B97F4A7C15U;
    bits = (bits ^ (bits >> 30U)) * 0xBF58476D1CE4E5B9U;
    bits = (bits ^ (bits >> 27U)) * 0x94D049BB133111EBU;
    return bits ^ (bits >> 31U);
}

float Generator::Value() {
    constexpr unsigned kFloatBits = 24;
    // A float holds 24 bits exactly, so the largest result is (2^24 - 1) / 2^24 and rounding never
    // yields 1.
    return static_cast<float>(NextBits() >> (64 - kFloatBits)) / (1U << kFloatBits);
}

float Generator::Range(float from, float to) {
    return from + (to - from) * Value();
}

int Generator::Between(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    // Widened first, because the distance between two ints may not fit an int. Between(5, 8) has a
    // span of 3, and bits of 7 give 5 + 7 % 3 = 6.
    const auto span = static_cast<std::uint64_t>(std::int64_t{maxExclusive} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(NextBits() % span));
}

Generator& Rng() {
    return Local<Randomness>().shared;
}

std::uint64_t NextEntropy() {
    // Drawing seeds here does not shift the sequence that Rng gives.
    return Local<Randomness>().entropy.NextBits();
}

void SeedRandomness(std::optional<std::uint64_t> seed) {
    auto& randomness = Local<Randomness>();
    // Repeats the steps of Randomness's own initialisation, the entropy first.
    randomness.entropy = Generator(seed ? *seed : SystemEntropy());
    randomness.shared = Generator(randomness.entropy.NextBits());
}

} // namespace Quillmere
