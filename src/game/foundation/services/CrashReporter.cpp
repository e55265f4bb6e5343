/*
 * Writes unhandled exceptions, and failures handed in directly, to the log in one common format.
 * Ensure creates the reporter and connects it to the log hub.
 */
#include "game/foundation/services/CrashReporter.h"

#include <stdexcept>

#include "engine/core/Local.h"
#include "engine/core/LogHub.h"
#include "engine/scene/Schema.h"
#include "game/foundation/analytics/Analytics.h"

namespace Quillmere::Crash {

namespace {

void Report(std::string_view message, std::string_view stackTrace) {
    Log::Warning("[CrashReporter] Unhandled: {}\n{}", message, stackTrace);
}

} // namespace

void CrashReporterStub::Initialize() {
    // The handler captures nothing, so it does not depend on this component's lifetime. The hub
    // passes only a message, hence the empty stack trace.
    Local<LogHub>().onUnhandledException.Connect([](const std::string& message) { Report(message, ""); });
}

void CrashReporterStub::ReportUnhandled(std::string_view message, std::string_view stackTrace) {
    Report(message, stackTrace);
}

void CrashReporterStub::ForceCrash() {
    Analytics::Track("crash_force", {{"source", "editor_debug_window"}});
    // Throwing from a scheduled callback lets the caller return normally first.
    After(NextFrame(), [] { throw std::runtime_error("Forced crash (debug button)"); });
}

void CrashReporterStub::Describe(Schema& schema) {
    schema.Command("ForceCrash", [this] { ForceCrash(); });
}

void CrashBootstrap::Ensure() {
    struct Boot {
        bool done = false;
    };
    // The flag is set before the reporter is created, so a nested call would find the work already
    // claimed.
    if (!std::exchange(Local<Boot>().done, true)) CreateObjectWith<CrashReporterStub>("CrashReporter")->Initialize();
}

} // namespace Quillmere::Crash
