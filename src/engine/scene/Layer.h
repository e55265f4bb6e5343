/*
 * Names the layers and keeps sets of them as bits, one for each enumerator's position.
 */
#pragma once

#include <cstdint>
#include <initializer_list>

#include "engine/core/Names.h"

namespace Quillmere {

/// Groups scene objects for cameras and physics queries.
enum class Layer { Default, UI, Vehicles, SpawnPoint, Checkpoint, Road };
// The names follow the order of the enumerators, so a new layer belongs at the same place in both.
constexpr auto EnumNames(Layer) {
    return std::array{"Default", "UI", "Vehicles", "SpawnPoint", "Checkpoint", "Road"};
}

/// A set of layers, authored as a list of their names.
class LayerMask {
public:
    constexpr LayerMask() = default;
    constexpr LayerMask(std::initializer_list<Layer> layers) {
        for (const Layer layer : layers) Add(layer);
    }
    // Sets all 32 bits, also those without a layer, so it does not equal a mask that lists the six
    // layers.
    static constexpr LayerMask All() { return FromBits(~0U); }

    constexpr void Add(Layer layer) { _bits |= BitOf(layer); }
    constexpr bool Contains(Layer layer) const { return (_bits & BitOf(layer)) != 0; }
    constexpr bool IsEmpty() const { return _bits == 0; }
    constexpr LayerMask Without(LayerMask other) const { return FromBits(_bits & ~other._bits); }
    friend constexpr bool operator==(LayerMask, LayerMask) = default;

private:
    // `Vehicles` is at position 2 and gives 4. Positions must stay below 32, the width of the
    // mask.
    static constexpr std::uint32_t BitOf(Layer layer) { return 1U << static_cast<unsigned>(layer); }
    static constexpr LayerMask FromBits(std::uint32_t bits) {
        LayerMask mask;
        mask._bits = bits;
        return mask;
    }

    std::uint32_t _bits = 0;
};

} // namespace Quillmere
