/*
 * Builds random strings character by character, with repeats allowed, and picks a year within
 * fixed bounds.
 */
#include "game/play/vehicles/papers/RandomPapers.h"

#include "engine/core/Generator.h"

namespace Quillmere::RandomPapers {

namespace {

constexpr int kOldestYear = 2010;
constexpr int kNewestYear = 2023;

std::string Characters(std::string_view alphabet, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += Rng().Pick(alphabet);
    return text;
}

} // namespace

std::string Letters(int count) {
    return Characters("ABCDEFGHIJKLMNOPQRSTUVWXYZ", count);
}

std::string Digits(int count) {
    return Characters("0123456789", count);
}

int VehicleYear() {
    // The upper bound is exclusive, so the added 1 lets kNewestYear itself be drawn.
    return Rng().Between(kOldestYear, kNewestYear + 1);
}

} // namespace Quillmere::RandomPapers
