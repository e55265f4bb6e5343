/*
 * Spells the configuration keys once, for the layers that supply values and the code that reads
 * them. A key is plain text and must match the layer's letter for letter, so changing one here
 * cuts it off from values given under the old text. Nothing here enforces a value's type or unit;
 * some names carry the unit, such as `ms`, `s` or `seconds`.
 */
#pragma once

#include <array>
#include <string_view>

/// The keys that a configuration layer can carry. The validation drops every other key.
namespace Quillmere::Config::Keys {

inline constexpr std::string_view kVersion = "_version";

/// Each holds an object of `kLanes` to milliseconds.
inline constexpr std::string_view kLaneDelayMinMs = "spawn.per_lane.delay_min_ms";
inline constexpr std::string_view kLaneDelayMaxMs = "spawn.per_lane.delay_max_ms";
// These are field names inside the two delay objects, not keys of a layer: a value has the form
// {"left": 800, "center": 900, "right": 1200}. The array's size is written out, so a fourth lane
// does not compile until the 3 is raised as well.
inline constexpr std::array<std::string_view, 3> kLanes{"left", "center", "right"};

inline constexpr std::string_view kExtraVehicleChance = "extra_vehicle_spawn_chance";
inline constexpr std::string_view kExtraVehicleDelayMin = "extra_vehicle_delay_min";
inline constexpr std::string_view kExtraVehicleDelayMax = "extra_vehicle_delay_max";
// This key and the two start times begin with `rc_` and have no dotted group, so a filter by group
// prefix passes them by.
inline constexpr std::string_view kGameSpeed = "rc_game_speed";
inline constexpr std::string_view kStartHour = "rc_game_start_hour";
inline constexpr std::string_view kStartMinute = "rc_game_start_minute";

inline constexpr std::string_view kCongestionEnabled = "congestion.enabled";
inline constexpr std::string_view kCongestionCounterSeconds = "congestion.counter_seconds";
inline constexpr std::string_view kCongestionCooldownSeconds = "congestion.cooldown_seconds";
inline constexpr std::string_view kCongestionPenalty = "congestion.penalty";

inline constexpr std::string_view kSpecialsEnabled = "specials.enabled";
inline constexpr std::string_view kSpecialsSpawnChance = "specials.spawn_chance";
/// Another name for the spawn chance, which only layers use.
inline constexpr std::string_view kSpecialsSpawnRate = "specials.spawn_rate";
inline constexpr std::string_view kSpecialsPenalty = "specials.penalty";
inline constexpr std::string_view kSpecialsAllowed = "specials.allowed_prefabs";
inline constexpr std::string_view kSpecialsAheadReduction = "specials.ahead_reduction_sec_per_vehicle";
// The mode switches are spelt `arcade_enabled` here but `mode_arcade_enabled` for the traffic
// lights, so swapping the group name does not turn one into the other.
inline constexpr std::string_view kSpecialsInArcade = "specials.arcade_enabled";
inline constexpr std::string_view kSpecialsInTutorial = "specials.tutorial_enabled";
inline constexpr std::string_view kSpecialsInNoRush = "specials.no_rush_enabled";

inline constexpr std::string_view kLightsEnabled = "traffic_lights.enabled";
inline constexpr std::string_view kLightsInArcade = "traffic_lights.mode_arcade_enabled";
inline constexpr std::string_view kLightsInTutorial = "traffic_lights.mode_tutorial_enabled";
inline constexpr std::string_view kLightsInNoRush = "traffic_lights.mode_no_rush_enabled";
// Each minimum and maximum is a key of its own, so a layer can carry one without the other. The
// names give seconds, unlike the milliseconds of the lane delays.
inline constexpr std::string_view kLightsGreenMinSeconds = "traffic_lights.green_min_s";
inline constexpr std::string_view kLightsGreenMaxSeconds = "traffic_lights.green_max_s";
inline constexpr std::string_view kLightsRedMinSeconds = "traffic_lights.red_min_s";
inline constexpr std::string_view kLightsRedMaxSeconds = "traffic_lights.red_max_s";
inline constexpr std::string_view kLightsAmberSeconds = "traffic_lights.amber_s";
inline constexpr std::string_view kLightsCooldownMinSeconds = "traffic_lights.cooldown_min_s";
inline constexpr std::string_view kLightsSchedule = "traffic_lights.schedule_json";
// Gathers the eleven light keys above for code that handles them as a group. The size is deduced
// from the list, but a new light key has to be added by hand, or such code passes over it.
inline constexpr std::array kLightsKeys{
    kLightsEnabled,         kLightsInArcade,           kLightsInTutorial,    kLightsInNoRush,
    kLightsGreenMinSeconds, kLightsGreenMaxSeconds,    kLightsRedMinSeconds, kLightsRedMaxSeconds,
    kLightsAmberSeconds,    kLightsCooldownMinSeconds, kLightsSchedule};

inline constexpr std::string_view kDailyMissionCount = "missions.daily.count";
inline constexpr std::string_view kWeeklyMissionCount = "missions.weekly.count";
inline constexpr std::string_view kMonthlyMissionCount = "missions.monthly.count";
inline constexpr std::string_view kMissionRewardMultiplier = "missions.rewards.multiplier";

inline constexpr std::string_view kBalanceCap = "economy.balance_cap";
inline constexpr std::string_view kDailyEnabled = "economy.daily.enabled";
inline constexpr std::string_view kDailyBaseReward = "economy.daily.base_reward";
inline constexpr std::string_view kDailyStreakMax = "economy.daily.streak_max";
inline constexpr std::string_view kDailyStreakStep = "economy.daily.streak_step";
inline constexpr std::string_view kDailyRankMultipliers = "economy.daily.rank_multipliers";
// The constant's name drops the `prevday` that the key contains, here and in the boost below.
inline constexpr std::string_view kDailyGamesStep = "economy.daily.prevday_games_step";
inline constexpr std::string_view kDailyGamesStepBoost = "economy.daily.prevday_games_step_boost";
inline constexpr std::string_view kDailyTimezoneGrace = "economy.daily.timezone_grace";
inline constexpr std::string_view kHourlyEnabled = "economy.hourly.enabled";
inline constexpr std::string_view kHourlyAmount = "economy.hourly.amount";
inline constexpr std::string_view kMatchBaseReward = "economy.match.base_reward";
inline constexpr std::string_view kMatchScoreMultiplier = "economy.match.score_multiplier";
inline constexpr std::string_view kMatchRewardPerStreak = "economy.match.streak_reward_per_streak";
inline constexpr std::string_view kShopPriceMultiplier = "economy.shop.price_multiplier";

} // namespace Quillmere::Config::Keys
