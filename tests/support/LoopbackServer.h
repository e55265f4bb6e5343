#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <thread>

namespace Quillmere {

/// A web server on a loopback port that answers every request from a script, one at a time, and closes each
/// connection: a stand-in for servers that are not ours, such as a hotel's network, an older back end or a slow one.
class LoopbackServer {
public:
    struct Answer {
        std::string body;
        int status = 200;
        /// Of wall-clock time, before the answer leaves.
        double delaySeconds = 0;
    };
    /// Given the request's first line, such as "GET /v1/config HTTP/1.1".
    using Script = std::function<Answer(std::string_view requestLine)>;

    /// Port 0 takes a free one.
    explicit LoopbackServer(Script script, int port = 0);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    int Port() const { return _port; }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(_port); }

private:
    void Serve(int client) const;

    Script _script;
    int _socket = -1;
    int _port = 0;
    std::thread _thread;
};

} // namespace Quillmere
