#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Json.h"

namespace Quillmere {

class OnlineServices;

/// Chooses a run's back end: the embedded one, unless a server is named.
struct OnlineOptions {
    std::string serverUrl;
    /// What the embedded back end serves in place of the shipped configuration.
    std::optional<Json> remoteConfig;
    /// Makes another back end altogether, for tests.
    std::function<std::unique_ptr<OnlineServices>()> makeServices;
};

/// Makes the back end that `Online()` gives for the rest of the run.
void StartOnlineServices(const OnlineOptions& options);

} // namespace Quillmere
