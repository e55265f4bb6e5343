#include "engine/core/LogHub.h"

namespace Quillmere {

void LogHub::Deliver(LogLevel level, const std::string& text) {
    constexpr int kDeepest = 2;
    if (_depth >= kDeepest) return;
    ++_depth;
    onLine.Emit(level, text);
    if (level == LogLevel::Exception) onUnhandledException.Emit(text);
    --_depth;
}

} // namespace Quillmere
