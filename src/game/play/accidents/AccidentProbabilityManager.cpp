/*
 * Multiplies a base chance by four factors and limits the product. The module keeps no state: each
 * number is asked of the configuration at every call, under a key from the tables below and with
 * the table's figure as the fallback. Input that matches no table entry is not an error. It gets a
 * neutral 1, or for the weather the clear modifier.
 */
#include "game/play/accidents/AccidentProbabilityManager.h"

#include "engine/Engine.h"
#include "game/foundation/config/ConfigAccess.h"
#include "game/play/DayNightManager.h"
#include "game/play/MatchState.h"
#include "game/play/vehicles/VehicleController.h"

namespace Quillmere::Accidents::AccidentProbabilityManager {

namespace {

struct Setting {
    std::string_view key;
    float fallback = 1;

    float Value() const { return ConfigAccess::GetFloat(key, fallback); }
};

struct Weather {
    std::string_view english;
    std::string_view spanish;
    Setting modifier;
};

constexpr float kMaxProbability = 0.95f;
constexpr Setting kBase{"accidents.base_probability", 0.05f};

// Indexed by the number of the light's state, so the order must stay green, amber, red.
constexpr std::array kByLight{Setting{"accidents.traffic_light.green_modifier", 1},
                              Setting{"accidents.traffic_light.amber_modifier", 2.5f},
                              Setting{"accidents.traffic_light.red_modifier", 0.3f}};

constexpr Setting kClearWeather{"accidents.weather.clear_modifier", 1};
// The words must be in lower case, because the current one is lowered before it is compared.
constexpr std::array kBadWeather{Weather{"rain", "lluvia", {"accidents.weather.rain_modifier", 2}},
                                 Weather{"snow", "nieve", {"accidents.weather.snow_modifier", 2.5f}},
                                 Weather{"fog", "niebla", {"accidents.weather.fog_modifier", 1.8f}}};

// Indexed by the number of the phase that the day and night manager evaluates, so the order must
// follow that enumeration. A phase without an entry here makes at() throw.
constexpr std::array kByPhase{Setting{"accidents.time.dawn_modifier", 1.3f}, Setting{"accidents.time.day_modifier", 1},
                              Setting{"accidents.time.dusk_modifier", 1.4f},
                              Setting{"accidents.time.night_modifier", 1.8f}};

} // namespace

float CalculateAccidentProbability(int lane, int trafficLightState) {
    // With the fallbacks, an amber light in snow at night gives 0.05 * 2.5 * 2.5 * 1.8 = 0.5625,
    // below the limit. Configured modifiers can push the product past 0.95, or below 0 if
    // negative, hence the clamp.
    const float product = kBase.Value() * GetTrafficLightModifier(trafficLightState) * GetWeatherModifier() *
                          GetTimeOfDayModifier() * GetLaneModifier(lane);
    return Clamp(product, 0.0f, kMaxProbability);
}

bool IsLaneBlockedByEmergencyVehicles(int lane) {
    return static_cast<bool>(FindIf<VehicleController>(
        [&](VehicleController& vehicle) { return vehicle.currentLane == lane && vehicle.IsSpecialVehicle(); }));
}

float GetTrafficLightModifier(int trafficLightState) {
    // The range is tested before the array is read, so a state of -1 or 3 gives 1.
    return trafficLightState >= 0 && trafficLightState < Count(kByLight) ? kByLight[trafficLightState].Value() : 1;
}

float GetWeatherModifier() {
    const std::string word = ToLower(GetCurrentWeatherType());
    for (const Weather& weather : kBadWeather) {
        if (word == weather.english || word == weather.spanish) return weather.modifier.Value();
    }
    // Reached by "clear" and by any word that the table does not know.
    return kClearWeather.Value();
}

std::string GetCurrentWeatherType() {
    return ConfigAccess::GetString("current_weather", "clear");
}

float GetTimeOfDayModifier() {
    const std::optional<int> minutes = MatchState::ClockMinutes();
    if (!minutes) return 1;
    const auto dayNight = Find<DayNightManager>();
    return dayNight ? GetTimeModifierByPhase(*minutes, *dayNight) : GetTimeModifierFallback(*minutes);
}

float GetTimeModifierByPhase(int minutes, const DayNightManager& dayNight) {
    return kByPhase.at(static_cast<std::size_t>(dayNight.EvaluatePhase(minutes))).Value();
}

float GetTimeModifierFallback(int minutes) {
    // A default-constructed manager, not one from the scene, supplies the phases, so both paths
    // share one table.
    return GetTimeModifierByPhase(minutes, DayNightManager());
}

bool IsInTimeRange(int minutes, int start, int end) {
    return DayNightManager::InRangeCircular(minutes, start, end);
}

float GetLaneModifier(int lane) {
    // The lane's number is part of the key: lane 2 reads accidents.lane_2_modifier.
    return ConfigAccess::GetFloat(fmt::format("accidents.lane_{}_modifier", lane), 1);
}

// The last figure comes from the full calculation, so it is already limited and can be lower than
// the product of the lines above it. Probabilities are shown in percent, 0.05 as 5.00%, and
// modifiers as plain factors.
std::string GetProbabilityDebugInfo(int lane, int trafficLightState) {
    constexpr float kPercent = 100;
    return fmt::format(
        "Accident Probability Debug Info:\n"
        "Lane: {}, Traffic Light: {}\n"
        "Base: {:.2f}%\n"
        "Traffic Light Modifier: {:.2f}\n"
        "Weather Modifier: {:.2f}\n"
        "Time Modifier: {:.2f}\n"
        "Lane Modifier: {:.2f}\n"
        "Final: {:.2f}%",
        lane, trafficLightState, kBase.Value() * kPercent, GetTrafficLightModifier(trafficLightState),
        GetWeatherModifier(), GetTimeOfDayModifier(), GetLaneModifier(lane),
        CalculateAccidentProbability(lane, trafficLightState) * kPercent);
}

} // namespace Quillmere::Accidents::AccidentProbabilityManager
