/*
 * Puts a bracketed tag before each message and hands it to the engine's log. The info lines share
 * one switch, which is read at every call.
 */
#include "game/foundation/services/OptimizedLogger.h"

#include "engine/core/Local.h"
#include "engine/core/Log.h"

namespace Quillmere::OptimizedLogger {

// Gives a reference, so callers switch the lines on by assigning to the call.
bool& EnableDebugLogs() {
    struct Switch {
        bool on = false;
    };
    return Local<Switch>().on;
}

void LogError(std::string_view message) {
    Log::Error("[CRITICAL] {}", message);
}

void LogWarning(std::string_view message) {
    Log::Warning("[WARNING] {}", message);
}

void Log(std::string_view message) {
    Log("INFO", message);
}

void Log(std::string_view category, std::string_view message) {
    Log::InfoIf(EnableDebugLogs(), "[{}] {}", category, message);
}

void LogVehicleSystem(std::string_view message) {
    Log("VEHICLE", message);
}

// The category joins the tag: "A" and "ok" give "[VEHICLE-A] ok".
void LogVehicleSystem(std::string_view category, std::string_view message) {
    Log::InfoIf(EnableDebugLogs(), "[VEHICLE-{}] {}", category, message);
}

} // namespace Quillmere::OptimizedLogger
