#pragma once

#include <string_view>

/// Tagged log lines. Errors and warnings are always written, the others only while debug lines are on.
namespace Quillmere::OptimizedLogger {

/// Off at start.
bool& EnableDebugLogs();

void LogError(std::string_view message);
void LogWarning(std::string_view message);
void Log(std::string_view message);
void Log(std::string_view category, std::string_view message);
/// Writes nothing.
inline void LogPerformance(std::string_view /*message*/) {}
void LogVehicleSystem(std::string_view message);
void LogVehicleSystem(std::string_view category, std::string_view message);

} // namespace Quillmere::OptimizedLogger
