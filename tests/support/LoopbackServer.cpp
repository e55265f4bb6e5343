/*
 * Serves scripted HTTP answers from a single thread. The socket is listening before the
 * constructor returns, so a client may connect at once, and the destructor ends the thread before
 * it closes the socket.
 */
#include "LoopbackServer.h"

#include <array>
#include <chrono>

#include <arpa/inet.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Quillmere {

LoopbackServer::LoopbackServer(Script script, int port)
    : _script(std::move(script)), _socket(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    const int yes = 1;
    // Lets a test take a port again while connections of an earlier server are still winding down.
    setsockopt(_socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{.sin_family = AF_INET,
                        .sin_port = htons(static_cast<std::uint16_t>(port)),
                        .sin_addr = {htonl(INADDR_LOOPBACK)}};
    EXPECT_EQ(bind(_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    // With port 0 the system chooses, and only the bound socket can tell which port it was.
    socklen_t length = sizeof address;
    getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &length);
    _port = ntohs(address.sin_port);
    listen(_socket, SOMAXCONN);
    _thread = std::thread([this] {
        for (int client = 0; (client = accept(_socket, nullptr, nullptr)) >= 0; close(client)) Serve(client);
    });
}

LoopbackServer::~LoopbackServer() {
    // Wakes the thread from `accept`, which then fails and ends its loop. Closing comes after the
    // join, so the thread never uses a closed descriptor.
    shutdown(_socket, SHUT_RDWR);
    _thread.join();
    close(_socket);
}

void LoopbackServer::Serve(int client) const {
    std::array<char, 4096> request{};
    const auto received = recv(client, request.data(), request.size(), 0);
    // A failed `recv` gives -1, which becomes an empty request here.
    const std::string_view text(request.data(), static_cast<std::size_t>(std::max<ssize_t>(received, 0)));
    const Answer answer = _script(text.substr(0, text.find("\r\n")));
    std::this_thread::sleep_for(std::chrono::duration<double>(answer.delaySeconds));
    const std::string page = fmt::format("HTTP/1.1 {} Whatever\r\nConnection: close\r\nContent-Length: {}\r\n\r\n{}",
                                         answer.status, answer.body.size(), answer.body);
    // Without this flag, a client that has already hung up could end the whole test process with
    // SIGPIPE.
    send(client, page.data(), page.size(), MSG_NOSIGNAL);
}

} // namespace Quillmere
