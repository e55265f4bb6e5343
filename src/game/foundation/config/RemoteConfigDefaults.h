#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Json.h"

namespace Quillmere {

/// The typed part of the shipped defaults. The fields are named as the members of that file are.
struct RemoteConfigDefaults {
    /// No longer used: the delays are set for each lane.
    float vehicle_spawn_delay_min = 0;
    float vehicle_spawn_delay_max = 0;

    float rc_game_speed = 1;
    int rc_game_start_hour = 8;
    int rc_game_start_minute = 0;
    int missions_daily_count = 3;
    int missions_weekly_count = 2;
    int missions_monthly_count = 2;
    float missions_rewards_multiplier = 1;
    bool specials_enabled = true;
    float specials_spawn_chance = 0.1f;
    int specials_penalty = 1;
    std::vector<std::string> specials_allowed_prefabs;
};

namespace RemoteConfigLocalLoader {

inline constexpr std::string_view ResourcePath = "Config/remote_config_defaults";

/// What the file lacks, or all of it when it cannot be read, keeps the record's own defaults.
RemoteConfigDefaults Load();

/// The defaults layer: the record's values under their configuration keys, and those other members of the file whose
/// key is wanted. Empty when the file cannot be read.
Json LoadLayer(bool (*isWanted)(std::string_view key));

} // namespace RemoteConfigLocalLoader

} // namespace Quillmere
