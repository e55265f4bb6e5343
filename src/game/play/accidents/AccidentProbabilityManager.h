#pragma once

#include <string>

namespace Quillmere {
class DayNightManager;
} // namespace Quillmere

/// The odds that a new vehicle is marked to cause an accident: a base probability times a modifier each for its lane's
/// light, the weather, the time of day and the lane. A light is given as the number of its state, from 0 for green.
namespace Quillmere::Accidents::AccidentProbabilityManager {

/// From 0 to 0.95.
float CalculateAccidentProbability(int lane, int trafficLightState);
/// An activated emergency vehicle is anywhere in the lane; no new vehicle of that lane is marked.
bool IsLaneBlockedByEmergencyVehicles(int lane);

float GetTrafficLightModifier(int trafficLightState);
float GetWeatherModifier();
std::string GetCurrentWeatherType();
/// 1 without a game clock.
float GetTimeOfDayModifier();
float GetTimeModifierByPhase(int minutes, const DayNightManager& dayNight);
/// By the standard phases of the day.
float GetTimeModifierFallback(int minutes);
/// From `start` up to `end`, which may lie beyond midnight.
bool IsInTimeRange(int minutes, int start, int end);
float GetLaneModifier(int lane);

std::string GetProbabilityDebugInfo(int lane, int trafficLightState);

} // namespace Quillmere::Accidents::AccidentProbabilityManager
