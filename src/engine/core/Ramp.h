#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>

#include "engine/core/Math.h"

namespace Quillmere {

/// A number or a colour that changes linearly between a few keys, and stays level before the first and after the last.
template <class T>
class Ramp {
public:
    struct Key {
        float at = 0;
        T value{};
    };

    /// Keys in rising order: at least one, at most eight.
    constexpr Ramp(std::initializer_list<Key> keys) {
        for (const Key& key : keys) _keys.at(_count++) = key;
    }

    constexpr T At(float position) const {
        for (std::size_t i = 1; i < _count; ++i) {
            const Key& from = _keys[i - 1];
            const Key& to = _keys[i];
            if (position < to.at) return Lerp(from.value, to.value, InverseLerp(from.at, to.at, position));
        }
        return _keys[_count - 1].value;
    }

private:
    std::array<Key, 8> _keys{};
    std::size_t _count = 0;
};

} // namespace Quillmere
