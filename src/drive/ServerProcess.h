#pragma once

#include <string>
#include <vector>

namespace Quillmere {

/// A real `quillmere-server`, from beside the running program, on a loopback port. It is killed when this goes. Where
/// the programs are built for another processor, QUILLMERE_EMULATOR names what runs them.
class ServerProcess {
public:
    /// Returns once the server listens. Port 0 takes a free one.
    explicit ServerProcess(const std::vector<std::string>& arguments, int port = 0);
    ~ServerProcess();
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    int Port() const { return _port; }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(_port); }
    void Signal(int signal) const;
    /// Sends a signal and waits for the end. True when the server left of its own accord, reporting success.
    bool Stop(int signal);

private:
    int _process = 0;
    int _port = 0;
};

} // namespace Quillmere
