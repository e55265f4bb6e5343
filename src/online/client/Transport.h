#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Json.h"
#include "engine/core/Task.h"
#include "online/store/Protocol.h"

namespace Quillmere {

/// Carries requests to a back end without blocking. A task ends inside a later `Poll`, with whatever was answered or
/// with an `OnlineError`.
class Transport {
public:
    virtual ~Transport() = default;

    virtual Task<ApiResponse> Send(ApiRequest request, double timeoutSeconds) = 0;
    virtual void Poll() = 0;
    /// On the way out: gives what is under way a short moment to arrive.
    virtual void Drain() = 0;
    virtual bool IsWaitingOnNetwork() const = 0;
};

/// A store in the data folder, which serves `config`. Nothing leaves the device.
std::unique_ptr<Transport> MakeEmbeddedTransport(Json config);
std::unique_ptr<Transport> MakeHttpTransport(std::string serverUrl);

} // namespace Quillmere
