#pragma once

#include <functional>
#include <memory>
#include <string>

#include "online/store/Protocol.h"

namespace Quillmere {

/// Seconds on a clock that never goes back.
double SteadySeconds();

/// Speaks HTTP on one address, on the caller's thread, and bounds what a client can make it hold: the size of headers
/// and bodies, and the time that a request may take to arrive.
class HttpServer {
public:
    using Handler = std::function<ApiResponse(const ApiRequest& request, const std::string& clientAddress)>;

    /// Listens on "ADDRESS:PORT"; port 0 takes a free one. Throws when that fails.
    HttpServer(const std::string& address, Handler handler);
    ~HttpServer();

    /// "ADDRESS:PORT", with the real port.
    const std::string& Address() const;
    /// Serves what has arrived, after waiting a moment for something to.
    void Poll();

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

} // namespace Quillmere
