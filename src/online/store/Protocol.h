#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// What the game and its back end agree on; docs/server.md lists the calls.

namespace Quillmere {

struct ApiRequest {
    std::string method;
    /// Without the query.
    std::string path;
    /// The query's "limit", when there is one.
    std::string limit;
    std::string token;
    std::string body;
};

struct ApiResponse {
    int status = 0;
    std::string body;
};

namespace Protocol {

inline constexpr int kOk = 200;
inline constexpr int kBadRequest = 400;
inline constexpr int kUnauthorized = 401;
inline constexpr int kNotFound = 404;
inline constexpr int kWrongMethod = 405;
inline constexpr int kTooLarge = 413;
inline constexpr int kTooManyRequests = 429;
inline constexpr int kUnavailable = 503;

inline constexpr std::size_t kMaxBodyBytes = std::size_t{256} * 1024;
inline constexpr int kMaxNameCharacters = 50;
inline constexpr int kMaxPageSize = 100;
inline constexpr int kMaxEventsInBatch = 500;
/// For an event's name and parameters together.
inline constexpr std::size_t kMaxEventBytes = std::size_t{8} * 1024;

inline constexpr std::string_view kGameBoard = "Quillmere_Beta";
inline constexpr std::string_view kShippedConfigPath = "data/Config/remote_config.json";
inline constexpr std::string_view kUnknownBoard = "Leaderboard config could not be found";

/// Letters, digits, "_" and "-": nothing that could change the meaning of a path.
constexpr bool IsBoardId(std::string_view id) {
    constexpr std::string_view kAllowed = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_-";
    return !id.empty() && id.find_first_not_of(kAllowed) == std::string_view::npos;
}

} // namespace Protocol

} // namespace Quillmere
