/*
 * Carries API requests to a server over libcurl's multi interface, without blocking the frame.
 * Send creates a Transfer and returns its task; the bytes move only while Poll or Drain runs. Poll
 * also settles each finished transfer's task, then erases it. One curl handle belongs to each
 * Transfer, and all of them share the multi handle of the HttpTransport, which must outlive them.
 */
#include <algorithm>
#include <chrono>
#include <list>

#include <curl/curl.h>

#include "engine/core/Numbers.h"
#include "online/OnlineServices.h"
#include "online/client/Transport.h"

namespace Quillmere {

namespace {

constexpr std::size_t kMaxAnswerBytes = std::size_t{1} << 20;
constexpr auto kDrainTime = std::chrono::milliseconds(300);
constexpr int kDrainPollMs = 10;

// CURLE_WRITE_ERROR is read as an oversized answer because Receive refuses bytes for that reason
// alone.
OnlineError ErrorFor(CURLcode code) {
    if (code == CURLE_OPERATION_TIMEDOUT) return {OnlineError::Kind::Network, "The request timed out"};
    const char* cause = code == CURLE_WRITE_ERROR ? "the answer is too large" : curl_easy_strerror(code);
    return {OnlineError::Kind::Network, fmt::format("A network failure: {}", cause)};
}

/// One request on its way.
class Transfer {
public:
    Transfer(CURLM* multi, const std::string& url, const ApiRequest& request, double timeoutSeconds) : _multi(multi) {
        // Certificates are verified and redirections not followed, both by default.
        curl_easy_setopt(_easy, CURLOPT_URL, url.c_str());
        curl_easy_setopt(_easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(_easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(_easy, CURLOPT_QUICK_EXIT, 1L); // never wait for a name look-up that hangs
        // To curl a timeout of 0 means no limit, so the least value is 1 ms. Callers pass the time
        // left before a deadline, which may be used up: 3 seconds gives 3000, and -0.2 gives 1.
        curl_easy_setopt(_easy, CURLOPT_TIMEOUT_MS, long{std::max(1, RoundToInt(timeoutSeconds * 1000))});
        curl_easy_setopt(_easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        curl_easy_setopt(_easy, CURLOPT_WRITEDATA, this);
        // Names the method outright, because setting a body below would otherwise make every such
        // request a POST, even a PUT.
        curl_easy_setopt(_easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
        // Curl copies its other string options but not CURLOPT_POSTFIELDS. The copying form is
        // needed because the request is gone before the transfer ends.
        if (request.method != "GET") curl_easy_setopt(_easy, CURLOPT_COPYPOSTFIELDS, request.body.c_str());
        AddHeader("Content-Type: application/json");
        if (!request.token.empty()) AddHeader("Authorization: Bearer " + request.token);
        curl_easy_setopt(_easy, CURLOPT_HTTPHEADER, _headers);
        curl_multi_add_handle(_multi, _easy);
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    // The handle leaves the multi handle before it is cleaned up, and the header list is freed
    // last because the handle refers to it.
    ~Transfer() {
        curl_multi_remove_handle(_multi, _easy);
        curl_easy_cleanup(_easy);
        curl_slist_free_all(_headers);
    }

    CURL* Handle() const { return _easy; }
    Task<ApiResponse> Answer() const { return _answer.GetTask(); }

    // Only a failure to get an answer fails the task. A status such as 401 or 503 is still
    // CURLE_OK to curl and reaches the caller as a response.
    void Finish(CURLcode result) {
        if (result != CURLE_OK) return _answer.Fail(std::make_exception_ptr(ErrorFor(result)));
        long status = 0;
        curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
        _answer.Resolve(ApiResponse{Saturate<int>(status), std::move(_received)});
    }

private:
    void AddHeader(const std::string& header) { _headers = curl_slist_append(_headers, header.c_str()); }

    static std::size_t Receive(char* bytes, std::size_t /*one*/, std::size_t count, void* transfer) {
        std::string& received = static_cast<Transfer*>(transfer)->_received;
        // Returning fewer bytes than were offered makes curl stop the transfer with
        // CURLE_WRITE_ERROR. The limit is 1 MiB for the whole body, not for one piece.
        if (received.size() + count > kMaxAnswerBytes) return 0;
        received.append(bytes, count);
        return count;
    }

    CURLM* _multi;
    CURL* _easy = curl_easy_init();
    curl_slist* _headers = nullptr;
    std::string _received;
    TaskSource<ApiResponse> _answer;
};

class HttpTransport final : public Transport {
public:
    explicit HttpTransport(std::string serverUrl) : _serverUrl(std::move(serverUrl)) {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        _multi = curl_multi_init();
    }
    HttpTransport(const HttpTransport&) = delete;
    HttpTransport& operator=(const HttpTransport&) = delete;
    ~HttpTransport() override {
        // Each Transfer removes itself from _multi, so they must all go before it is cleaned up.
        _transfers.clear();
        curl_multi_cleanup(_multi);
        curl_global_cleanup();
    }

    Task<ApiResponse> Send(ApiRequest request, double timeoutSeconds) override {
        const std::string url = _serverUrl + request.path + (request.limit.empty() ? "" : "?limit=" + request.limit);
        return _transfers.emplace_back(_multi, url, request, timeoutSeconds).Answer();
    }

    void Poll() override {
        if (_transfers.empty()) return;
        int remaining = 0;
        curl_multi_perform(_multi, &remaining);
        while (const CURLMsg* message = curl_multi_info_read(_multi, &remaining)) {
            const auto transfer = std::ranges::find(_transfers, message->easy_handle, &Transfer::Handle);
            // The result is read before the erase, which removes the handle from _multi and ends
            // the life of the message.
            transfer->Finish(message->data.result);
            _transfers.erase(transfer);
        }
    }

    // Gives open transfers up to about 300 ms to finish, sleeping at most 10 ms between polls.
    // Those still open afterwards stay in the list.
    void Drain() override {
        const auto deadline = std::chrono::steady_clock::now() + kDrainTime;
        for (Poll(); !_transfers.empty() && std::chrono::steady_clock::now() < deadline; Poll()) {
            curl_multi_poll(_multi, nullptr, 0, kDrainPollMs, nullptr);
        }
    }

    bool IsWaitingOnNetwork() const override { return !_transfers.empty(); }

private:
    std::string _serverUrl;
    CURLM* _multi = nullptr;
    // A list, because curl holds each Transfer's address for Receive: elements must not move when
    // others are added or erased.
    std::list<Transfer> _transfers;
};

} // namespace

std::unique_ptr<Transport> MakeHttpTransport(std::string serverUrl) {
    return std::make_unique<HttpTransport>(std::move(serverUrl));
}

} // namespace Quillmere
