#pragma once

#include "engine/runtime/Runtime.h"
#include "online/OnlineOptions.h"

namespace Quillmere {

/// Quillmere as the runtime sees it: every component type, and what happens at start-up.
GameDefinition DefineGame(const OnlineOptions& online);

} // namespace Quillmere
