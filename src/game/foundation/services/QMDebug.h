#pragma once

#include <string>

#include "engine/core/Log.h"

/// Plain log lines for interface code.
namespace Quillmere::QMDebug {

inline void UI(const std::string& message) {
    Log::Write(LogLevel::Info, message);
}

inline void UIWarn(const std::string& message) {
    Log::Write(LogLevel::Warning, message);
}

inline void UIErr(const std::string& message) {
    Log::Write(LogLevel::Error, message);
}

} // namespace Quillmere::QMDebug
