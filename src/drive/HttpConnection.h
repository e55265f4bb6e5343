#pragma once

#include <string>
#include <string_view>

#include "online/store/Protocol.h"

namespace Quillmere {

/// A bare, blocking connection to a loopback port, for tests and benchmarks that must control every byte.
class HttpConnection {
public:
    /// Throws when nobody listens there.
    explicit HttpConnection(int port);
    ~HttpConnection();
    HttpConnection(const HttpConnection&) = delete;
    HttpConnection& operator=(const HttpConnection&) = delete;

    /// False once the other side has gone.
    bool Write(std::string_view bytes) const;
    void Send(const ApiRequest& request) const;
    /// Status 0 when the connection ends without an answer.
    ApiResponse Receive();
    ApiResponse Call(const ApiRequest& request);

private:
    bool ReadMore();

    int _socket;
    std::string _received;
};

} // namespace Quillmere
