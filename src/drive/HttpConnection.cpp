/*
 * Speaks just enough HTTP/1.1 over a blocking socket to send requests and split the incoming bytes
 * into answers. Bytes pile up in one buffer; each answer is cut from its front and the rest waits
 * for the next call, so several requests may be sent before their answers are read.
 */
#include "drive/HttpConnection.h"

#include <array>
#include <stdexcept>

#include <arpa/inet.h>
#include <fmt/core.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/core/Numbers.h"

namespace Quillmere {

namespace {

constexpr std::string_view kEndOfHead = "\r\n\r\n";

/// The number that follows a label in the head of an answer, or 0.
int NumberAfter(std::string_view head, std::string_view label) {
    // The label must match exactly, including case, and its first occurrence counts. With " " as
    // the label, "HTTP/1.1 200 OK" gives 200.
    const std::size_t at = head.find(label);
    if (at == std::string_view::npos) return 0;
    head.remove_prefix(at + label.size());
    return ParseInt(head.substr(0, head.find_first_of(" \r"))).value_or(0);
}

} // namespace

HttpConnection::HttpConnection(int port) : _socket(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    if (connect(_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) return;
    // The destructor does not run when a constructor throws, so the socket is closed here.
    close(_socket);
    throw std::runtime_error(fmt::format("nobody listens on port {}", port));
}

HttpConnection::~HttpConnection() {
    close(_socket);
}

bool HttpConnection::Write(std::string_view bytes) const {
    // MSG_NOSIGNAL turns a lost peer into a failed call in place of a SIGPIPE, which would end the
    // process. A partial send also counts as failure.
    return send(_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL) == std::ssize(bytes);
}

void HttpConnection::Send(const ApiRequest& request) const {
    Write(
        fmt::format("{} {}{}{} HTTP/1.1\r\nHost: localhost\r\nAuthorization: Bearer {}\r\nContent-Length: {}\r\n\r\n{}",
                    request.method, request.path, request.limit.empty() ? "" : "?limit=", request.limit, request.token,
                    request.body.size(), request.body));
}

ApiResponse HttpConnection::Receive() {
    while (_received.find(kEndOfHead) == std::string::npos) {
        if (!ReadMore()) return {};
    }
    const std::string head = _received.substr(0, _received.find(kEndOfHead) + kEndOfHead.size());
    const auto bodySize = static_cast<std::size_t>(NumberAfter(head, "Content-Length: "));
    // With a head of 60 bytes and a Content-Length of 5, this reads until 65 bytes are there. An
    // answer without that header is taken to have no body.
    while (_received.size() < head.size() + bodySize) {
        if (!ReadMore()) return {};
    }
    ApiResponse response{NumberAfter(head, " "), _received.substr(head.size(), bodySize)};
    // Only this answer is removed, as the buffer may already hold the start of the next.
    _received.erase(0, head.size() + bodySize);
    return response;
}

ApiResponse HttpConnection::Call(const ApiRequest& request) {
    Send(request);
    return Receive();
}

bool HttpConnection::ReadMore() {
    std::array<char, 8192> buffer;
    const ssize_t count = recv(_socket, buffer.data(), buffer.size(), 0);
    if (count > 0) _received.append(buffer.data(), static_cast<std::size_t>(count));
    // An orderly close gives 0 and an error gives a negative count; both end the reading.
    return count > 0;
}

} // namespace Quillmere
