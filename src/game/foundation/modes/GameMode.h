#pragma once

#include <string_view>

#include "engine/core/Names.h"

namespace Quillmere::Game {

enum class GameMode { Arcade, Story, Challenges, Tutorial, Zen };
constexpr auto EnumNames(GameMode) {
    return std::array{"Arcade", "Story", "Challenges", "Tutorial", "Zen"};
}

/// The name in statistics and in most events; `NameOf` gives the value's own.
constexpr std::string_view PublicName(GameMode mode) {
    return mode == GameMode::Zen ? "No Rush" : NameOf(mode);
}

} // namespace Quillmere::Game
