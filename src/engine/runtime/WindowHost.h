#pragma once

#include <string>

#include "engine/runtime/Runtime.h"

namespace Quillmere {

struct WindowOptions {
    std::string title;
    /// An SVG file among the assets.
    std::string icon;
};

/// Plays a game in a real window, on the real device and clock, until it quits. Throws when it cannot start.
void RunInWindow(const WindowOptions& window, RuntimeOptions options, const GameDefinition& game);

} // namespace Quillmere
