#pragma once

#include "engine/core/Task.h"

namespace Quillmere::ServicesInitializer {

/// The start-up that all clients of the online services share: initialisation, then an anonymous sign-in. Their
/// failures are only logged, so a successful end does not mean that the player is signed in. Only a start-up that
/// ended abnormally is started again.
Task<> EnsureAsync();

} // namespace Quillmere::ServicesInitializer
