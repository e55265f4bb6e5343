#pragma once

#include <string>
#include <string_view>

#include <fmt/core.h>

namespace Quillmere {

enum class LogLevel { Info, Warning, Error, Exception };

/// "info", "warning", "error" or "exception".
std::string_view NameOf(LogLevel level);

/// Diagnostic lines. They go to the run's `LogHub`, or to standard error outside a run.
namespace Log {

void Write(LogLevel level, const std::string& text);
/// Writes a line straight to standard error.
void Print(LogLevel level, const std::string& text);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// An information line behind a debug switch; nothing is formatted while the switch is off.
template <class... Args>
void InfoIf(bool enabled, fmt::format_string<Args...> format, Args&&... args) {
    if (enabled) Write(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void WarningIf(bool enabled, fmt::format_string<Args...> format, Args&&... args) {
    if (enabled) Write(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// Reports the exception being handled. Call it only from a `catch` block.
void CurrentException();

} // namespace Log

/// Makes a call that must not fail its caller: an exception is logged, and the result is false.
template <class Call>
bool Guarded(Call&& call) noexcept {
    try {
        call();
        return true;
    } catch (...) {
        Log::CurrentException();
        return false;
    }
}

} // namespace Quillmere
