#include "engine/core/Log.h"

#include <array>
#include <cstdio>
#include <exception>

#include "engine/core/Local.h"
#include "engine/core/LogHub.h"

namespace Quillmere {

std::string_view NameOf(LogLevel level) {
    constexpr std::array kNames{"info", "warning", "error", "exception"};
    return kNames.at(static_cast<std::size_t>(level));
}

void Log::Print(LogLevel level, const std::string& text) {
    std::fputs(fmt::format("[{}] {}\n", NameOf(level), text).c_str(), stderr);
}

void Log::Write(LogLevel level, const std::string& text) {
    if (auto* hub = FindLocal<LogHub>()) {
        hub->Deliver(level, text);
    } else {
        Print(level, text);
    }
}

void Log::CurrentException() {
    try {
        throw;
    } catch (const std::exception& error) {
        Write(LogLevel::Exception, error.what());
    } catch (...) {
        Write(LogLevel::Exception, "Unknown exception");
    }
}

} // namespace Quillmere
