/*
 * Serves HTTP with libmicrohttpd on the thread that calls Poll. The library has no thread of its
 * own here, so its callbacks run inside MHD_run_wait and share the map of arrivals without a lock.
 * OnConnection opens and removes a connection's entry; OnRequest gathers the body there, hands the
 * complete request to the handler and queues its answer. After each wait DropSlowClients cuts off
 * connections that are past their deadline.
 */
#include "server/HttpServer.h"

#include <array>
#include <chrono>
#include <map>
#include <stdexcept>

#include <microhttpd.h>
#include <netdb.h>
#include <sys/socket.h>

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"
#include "online/store/Api.h"

namespace Quillmere {

namespace {

constexpr int kPollMs = 200;
constexpr unsigned kMaxConnections = 1000;
constexpr std::size_t kConnectionMemoryBytes = std::size_t{32} * 1024; // bounds the headers
/// From the start of a connection, or the last answer on it, to the end of the next request.
constexpr double kRequestSeconds = 10;
/// How much more of a refused body is read, so that its sender gets to see the refusal.
constexpr std::size_t kMaxDiscardedBytes = std::size_t{8} << 20;

int SocketOf(MHD_Connection* connection) {
    return MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD)->connect_fd;
}

std::string AddressOf(MHD_Connection* connection) {
    const sockaddr* address = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS)->client_addr;
    const socklen_t size = address->sa_family == AF_INET6 ? sizeof(sockaddr_in6) : sizeof(sockaddr_in);
    // Filled with zeros, so a failed lookup gives an empty text.
    std::array<char, INET6_ADDRSTRLEN> text{};
    // NI_NUMERICHOST asks for the address in figures, which spares a name lookup that would hold
    // up all connections.
    getnameinfo(address, size, text.data(), text.size(), nullptr, 0, NI_NUMERICHOST);
    return text.data();
}

std::string Lookup(MHD_Connection* connection, MHD_ValueKind kind, const char* name) {
    const char* value = MHD_lookup_connection_value(connection, kind, name);
    return value ? value : "";
}

std::string TokenOf(MHD_Connection* connection) {
    constexpr std::string_view kScheme = "Bearer ";
    const std::string header = Lookup(connection, MHD_HEADER_KIND, MHD_HTTP_HEADER_AUTHORIZATION);
    // The scheme's name may come in any case. A header shorter than the scheme fails the
    // comparison, so the second substr cannot start beyond its end.
    return EqualsIgnoringCase(header.substr(0, kScheme.size()), kScheme) ? header.substr(kScheme.size()) : "";
}

MHD_Result Send(MHD_Connection* connection, ApiResponse answer) {
    // The library may send the body after this function has returned and `answer` is gone, hence
    // the copy.
    MHD_Response* response =
        MHD_create_response_from_buffer(answer.body.size(), answer.body.data(), MHD_RESPMEM_MUST_COPY);
    MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, "application/json");
    const MHD_Result result = MHD_queue_response(connection, answer.status, response);
    // Gives up only this function's hold on the response; the queue keeps its own until the answer
    // is sent.
    MHD_destroy_response(response);
    return result;
}

/// The library cannot answer in the middle of a body, and an endless one has no other place.
void SendTooLarge(MHD_Connection* connection) {
    const ApiResponse refusal = Api::Refuse(Protocol::kTooLarge, "The body is too large");
    const std::string message = fmt::format(
        "HTTP/1.1 {} Content Too Large\r\nConnection: close\r\nContent-Type: application/json\r\nContent-Length: "
        "{}\r\n\r\n{}",
        refusal.status, refusal.body.size(), refusal.body);
    // MSG_NOSIGNAL matters when the client has already gone: without it the write could raise
    // SIGPIPE and end the process.
    send(SocketOf(connection), message.data(), message.size(), MSG_NOSIGNAL);
    // Closes only the sending side. The client sees the end of the answer, while the rest of its
    // body can still be read.
    shutdown(SocketOf(connection), SHUT_WR);
}

// Turns a host and a port into addresses to bind, or gives null when either is unusable. Brackets
// around an IPv6 host are taken off, as getaddrinfo expects "::1" and not "[::1]".
std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> Resolve(const std::string& host, const std::string& port) {
    const bool bracketed = host.starts_with('[') && host.ends_with(']');
    const std::string bare = bracketed ? host.substr(1, host.size() - 2) : host;
    const addrinfo hints{.ai_flags = AI_NUMERICSERV, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    const int number = ParseInt(port).value_or(-1);
    // The port is checked first, so getaddrinfo is not called for one outside 0 to 65535. A null
    // pointer is also fine for the unique_ptr, which then skips its deleter.
    if (number < 0 || number > UINT16_MAX || getaddrinfo(bare.c_str(), port.c_str(), &hints, &found) != 0)
        found = nullptr;
    return {found, freeaddrinfo};
}

} // namespace

// Counts from an arbitrary start and is not moved by changes to the system's clock, so it serves
// for comparing moments only.
double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

struct HttpServer::Impl {
    /// The request that is arriving on a connection.
    struct Arrival {
        // Set whenever an Arrival is made, so replacing the entry with a new one also restarts the
        // time limit.
        double deadline = SteadySeconds() + kRequestSeconds;
        bool begun = false;
        bool refused = false;
        std::size_t bytes = 0;
        std::string body;
    };

    Handler handler;
    std::string address;
    MHD_Daemon* daemon = nullptr;
    std::map<MHD_Connection*, Arrival> arrivals;
    double nextSweepAt = 0;

    static void OnConnection(void* self, MHD_Connection* connection, void** /*context*/,
                             MHD_ConnectionNotificationCode code) {
        auto& arrivals = static_cast<Impl*>(self)->arrivals;
        // Runs at both the start and the end of a connection. The library may use the same pointer
        // again for a later one, so nothing of the former may remain.
        arrivals.erase(connection);
        if (code == MHD_CONNECTION_NOTIFY_STARTED) arrivals.try_emplace(connection);
    }

    /// Called after the headers, for each piece of the body, and once more at its end.
    static MHD_Result OnRequest(void* self, MHD_Connection* connection, const char* path, const char* method,
                                const char* /*version*/, const char* piece, std::size_t* pieceSize,
                                void** /*context*/) {
        Impl& server = *static_cast<Impl*>(self);
        Arrival& arrival = server.arrivals[connection];
        // The first call brings only the headers. Returning without an answer makes the library go
        // on to read the body.
        if (!std::exchange(arrival.begun, true)) return MHD_YES;
        // Setting the size to 0 tells the library that the whole piece was taken; otherwise it
        // would offer the rest again.
        if (*pieceSize > 0) return Receive(connection, arrival, {piece, std::exchange(*pieceSize, 0)});
        // The refusal went straight to the socket, so no answer may be queued after it; MHD_NO
        // closes the connection.
        if (arrival.refused) return MHD_NO;

        // Taking the body also resets the arrival. The next request on a connection that stays
        // open begins with no bytes, a new deadline and `begun` false.
        const ApiRequest request{method, path, Lookup(connection, MHD_GET_ARGUMENT_KIND, "limit"), TokenOf(connection),
                                 std::exchange(arrival, {}).body};
        return Send(connection, server.handler(request, AddressOf(connection)));
    }

    // Collects a body up to 256 KiB. Beyond that it sends one refusal and reads on without
    // storing, until 8 MiB have come in and the connection is closed.
    static MHD_Result Receive(MHD_Connection* connection, Arrival& arrival, std::string_view piece) {
        arrival.bytes += piece.size();
        // A length announced as too large is refused at the first piece. A body without that
        // header counts as 0 here and is judged by the bytes that arrive.
        const auto announced = ParseInteger(Lookup(connection, MHD_HEADER_KIND, MHD_HTTP_HEADER_CONTENT_LENGTH));
        if (std::max(arrival.bytes, static_cast<std::size_t>(announced.value_or(0))) <= Protocol::kMaxBodyBytes) {
            arrival.body += piece;
        } else if (!std::exchange(arrival.refused, true)) {
            // `refused` is already set, so later pieces do not send the refusal again.
            SendTooLarge(connection);
        }
        return arrival.bytes <= kMaxDiscardedBytes ? MHD_YES : MHD_NO;
    }

    void DropSlowClients() {
        const double now = SteadySeconds();
        if (now < nextSweepAt) return;
        // Going through all connections once a second is enough for a limit of ten seconds, and
        // keeps busy polls cheap.
        nextSweepAt = now + 1;
        for (const auto& [connection, arrival] : arrivals) {
            // The socket is only shut down, not closed, as it belongs to the library. The library
            // then notices the end and reports it through OnConnection, so the map does not change
            // during this loop.
            if (now > arrival.deadline) shutdown(SocketOf(connection), SHUT_RDWR);
        }
    }
};

HttpServer::HttpServer(const std::string& address, Handler handler) : _impl(std::make_unique<Impl>()) {
    // The last colon separates the port, as an IPv6 host has colons of its own: "[::1]:8080" gives
    // "[::1]" and "8080". Without a colon the port is empty, which Resolve refuses.
    const std::size_t colon = address.rfind(':');
    const std::string host = address.substr(0, colon);
    const auto resolved = Resolve(host, colon == std::string::npos ? "" : address.substr(colon + 1));
    if (!resolved) throw std::runtime_error(address + " is not an ADDRESS:PORT");

    _impl->handler = std::move(handler);
    // No flag for an internal thread is set, so the daemon does its work only when Poll runs it.
    const unsigned flags = MHD_USE_EPOLL | (resolved->ai_family == AF_INET6 ? MHD_USE_IPv6 : MHD_NO_FLAG);
    _impl->daemon = MHD_start_daemon(flags, 0, nullptr, nullptr, &Impl::OnRequest, _impl.get(),      //
                                     MHD_OPTION_SOCK_ADDR, resolved->ai_addr,                        //
                                     MHD_OPTION_NOTIFY_CONNECTION, &Impl::OnConnection, _impl.get(), //
                                     MHD_OPTION_CONNECTION_LIMIT, kMaxConnections,                   //
                                     MHD_OPTION_CONNECTION_MEMORY_LIMIT, kConnectionMemoryBytes, MHD_OPTION_END);
    if (!_impl->daemon) throw std::runtime_error("cannot listen on " + address);
    // Asks the daemon for the port, since port 0 lets the system choose a free one.
    _impl->address = fmt::format("{}:{}", host, MHD_get_daemon_info(_impl->daemon, MHD_DAEMON_INFO_BIND_PORT)->port);
}

HttpServer::~HttpServer() {
    // Stopping closes the remaining connections and so calls OnConnection once more. Impl is still
    // alive then, as members are released after this body.
    MHD_stop_daemon(_impl->daemon);
}

const std::string& HttpServer::Address() const {
    return _impl->address;
}

void HttpServer::Poll() {
    // Waits at most 200 ms, so the sweep also takes place when no client sends anything.
    MHD_run_wait(_impl->daemon, kPollMs);
    _impl->DropSlowClients();
}

} // namespace Quillmere
