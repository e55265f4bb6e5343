#pragma once

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Signal.h"

namespace Quillmere {

/// The hooks of a run's log; reach it with `Local<LogHub>()`.
class LogHub {
public:
    /// Every line. What a handler logs in turn is delivered too, but no deeper than that.
    Signal<LogLevel, const std::string&> onLine;
    /// The message of an exception that left a callback, a handler, a routine or an unobserved task.
    Signal<const std::string&> onUnhandledException;

    void Deliver(LogLevel level, const std::string& text);

private:
    int _depth = 0;
};

} // namespace Quillmere
