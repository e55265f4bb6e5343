#pragma once

#include <string>

#include "engine/core/Json.h"
#include "engine/core/Task.h"

namespace Quillmere::Config {

struct RemoteAnswer {
    enum class Outcome { Received, NoServices, TimedOut, Refused, Malformed };

    Outcome outcome = Outcome::Received;
    /// What went wrong.
    std::string problem;
    /// Integers, floats and texts, with the answer's hash as the version. Objects and lists come as JSON text.
    Json values = Json::Object();
};

/// Waits for the online services, however long they take, and then for the remote values for at most some real time.
/// The task never fails.
Task<RemoteAnswer> FetchRemote(float timeoutSeconds);

} // namespace Quillmere::Config
