/*
 * Fixes the text of event names in one place, so that senders refer to a constant and a typing
 * error in its name fails to compile. The text is what reaches the online services: a constant can
 * be renamed along with its uses, but a changed text makes a different event. The views point to
 * string literals, which last for the whole run. Session starts and ends are not listed here;
 * `AnalyticsBootstrap.cpp` keeps those names itself.
 */
#pragma once

#include <string_view>

/// The names of the analytics events, by topic. Some are reserved and not sent.
namespace Quillmere::Analytics::AnalyticsEvents {

namespace Settings {
// The text repeats the topic as a prefix, because the namespace is not sent along.
inline constexpr std::string_view RestoreDefaults = "settings_restore_defaults";
inline constexpr std::string_view AudioToggled = "settings_audio_toggled";
inline constexpr std::string_view VibrationToggled = "settings_vibration_toggled";
inline constexpr std::string_view LanguageSelectorShown = "settings_language_selector_shown";
} // namespace Settings

namespace Decision {
// `TrackNavigation` sends every step under this one name, so steps are told apart by the `action`
// and `context` of the payload, not by the event.
inline constexpr std::string_view Generic = "decision";
} // namespace Decision

namespace Leaderboard {
inline constexpr std::string_view SubmitScore = "leaderboard_submit_score";
inline constexpr std::string_view GetTop = "leaderboard_get_top";
inline constexpr std::string_view GetMyEntry = "leaderboard_get_my_entry";
inline constexpr std::string_view NameUpdate = "leaderboard_name_update";
inline constexpr std::string_view Refresh = "leaderboard_refresh";
} // namespace Leaderboard

namespace Congestion {
inline constexpr std::string_view CounterStart = "congestion_counter_start";
inline constexpr std::string_view CounterTick = "congestion_counter_tick";
inline constexpr std::string_view CounterStop = "congestion_counter_stop";
// Accidents and pedestrians have a `Penalty` as well. The three texts differ, so the namespace
// decides which event is sent.
inline constexpr std::string_view Penalty = "congestion_penalty";
} // namespace Congestion

namespace Specials {
inline constexpr std::string_view TimerStart = "specials_timer_start";
inline constexpr std::string_view TimerUpdate = "specials_timer_update";
inline constexpr std::string_view TimerExpire = "specials_timer_expire";
// The prefix here is `special_`, not `specials_` as in the other three, so a search for
// `specials_` misses it.
inline constexpr std::string_view AutoPass = "special_autopass";
} // namespace Specials

namespace TrafficLights {
inline constexpr std::string_view Set = "traffic_light_set";
inline constexpr std::string_view InfractorSpawned = "traffic_light_infractor_spawned";
inline constexpr std::string_view ViolationDecision = "traffic_light_violation_decision";
// The tutorial has names of its own, with `tutorial_` in front, so its violation decisions stay
// apart from `traffic_light_violation_decision`.
inline constexpr std::string_view TutorialStart = "tutorial_traffic_lights_start";
inline constexpr std::string_view TutorialStatesExplained = "tutorial_traffic_lights_states_explained";
inline constexpr std::string_view TutorialViolationDecision = "tutorial_traffic_lights_violation_decision";
} // namespace TrafficLights

namespace Accidents {
// The prefix is singular here but plural for pedestrians, so it cannot be derived from the
// namespace's name.
inline constexpr std::string_view Spawned = "accident_spawned";
inline constexpr std::string_view Resolved = "accident_resolved";
inline constexpr std::string_view Penalty = "accident_penalty";
inline constexpr std::string_view HoldCancelled = "accident_hold_cancelled";
inline constexpr std::string_view HoldFailed = "accident_hold_failed";
} // namespace Accidents

namespace Pedestrians {
inline constexpr std::string_view ButtonUsed = "pedestrians_button_used";
inline constexpr std::string_view Penalty = "pedestrians_penalty";
} // namespace Pedestrians

namespace Weather {
inline constexpr std::string_view Changed = "weather_changed";
inline constexpr std::string_view EffectApplied = "weather_effect_applied";
} // namespace Weather

namespace Fines {
inline constexpr std::string_view LightsDetected = "fine_lights_detected";
inline constexpr std::string_view ScheduleViolation = "fine_schedule_violation";
inline constexpr std::string_view CargoViolation = "fine_cargo_violation";
} // namespace Fines

namespace Bribe {
inline constexpr std::string_view Offered = "bribe_offered";
inline constexpr std::string_view Accepted = "bribe_accepted";
inline constexpr std::string_view Declined = "bribe_declined";
} // namespace Bribe

namespace LaneBlock {
inline constexpr std::string_view Started = "lane_block_started";
inline constexpr std::string_view Ended = "lane_block_ended";
} // namespace LaneBlock

namespace Horn {
inline constexpr std::string_view Played = "horn_played";
} // namespace Horn

namespace Arcade {
inline constexpr std::string_view TurnStart = "arcade_turn_start";
inline constexpr std::string_view TurnEnd = "arcade_turn_end";
} // namespace Arcade

} // namespace Quillmere::Analytics::AnalyticsEvents
