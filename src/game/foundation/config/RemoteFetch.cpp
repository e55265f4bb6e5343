/*
 * Fetches the remote configuration and turns it into plain values ready for validation.
 * FetchRemote first waits for the online services, then races the fetch against the timeout, and
 * reports each failure as an outcome. ConvertValue gives numbers, switches and texts one common
 * form, whichever way the server wrote them.
 */
#include "game/foundation/config/RemoteFetch.h"

#include <charconv>
#include <cmath>

#include "engine/core/Strings.h"
#include "engine/scene/Scheduler.h"
#include "game/foundation/config/ConfigKeys.h"
#include "game/foundation/config/ConfigUtils.h"
#include "game/foundation/services/ServiceFailure.h"
#include "game/foundation/services/ServicesInitializer.h"
#include "online/OnlineServices.h"

namespace Quillmere::Config {

namespace {

// A longer value is left out whole, not cut.
constexpr std::size_t kMaxValueBytes = std::size_t{16} * 1024;

/// Also true for "NaN", "Infinity" and numbers too large to hold.
bool IsWrittenAsNumber(std::string_view text) {
    text = Trim(text);
    // std::from_chars accepts a minus sign but no plus sign.
    if (text.starts_with('+')) text.remove_prefix(1);
    double ignored = 0;
    const char* end = text.data() + text.size();
    // Only the end position is compared, because std::from_chars moves past a number like "1e999"
    // even when it reports it as out of range.
    return !text.empty() && std::from_chars(text.data(), end, ignored).ptr == end;
}

/// Null for a value that is to be left out.
Json ConvertValue(const Json& remote) {
    const std::string text = remote.IsNull() ? "" : ConfigUtils::TextForm(remote);
    if (text.empty() || text.size() > kMaxValueBytes) return {};
    if (const std::optional<double> number = ConfigUtils::ParseNumber(text)) {
        const std::optional<int> whole = ConfigUtils::ToInt(number);
        // "3.0" becomes the integer 3. 2.5 stays a float because it differs from its floor, and so
        // does 3000000000, which no int holds.
        return whole && *number == std::floor(*number) ? Json(whole) : Json(ConfigUtils::ToFloat(number));
    }
    if (const std::optional<bool> flag = ConfigUtils::ParseSwitch(text)) return *flag ? 1 : 0;
    // Number-like texts that ParseNumber refused are dropped, so a lower layer's value stays in
    // force.
    return IsWrittenAsNumber(text) ? Json() : Json(text);
}

RemoteAnswer ToAnswer(const RemoteConfig& config) {
    if (!config.values.IsObject()) return {RemoteAnswer::Outcome::Malformed, "the values are not an object"};
    Json::Members members;
    for (const auto& [key, remote] : config.values.GetMembers()) {
        if (Json value = ConvertValue(remote); !value.IsNull()) members.emplace_back(key, std::move(value));
    }
    RemoteAnswer answer{.values = Json::Object(std::move(members))};
    // Set last, so the hash replaces a version among the values.
    if (!config.hash.empty()) answer.values.Set(Keys::kVersion, config.hash);
    return answer;
}

} // namespace

Task<RemoteAnswer> FetchRemote(float timeoutSeconds) {
    using Outcome = RemoteAnswer::Outcome;
    if (const auto failure = co_await FailureOf(ServicesInitializer::EnsureAsync()))
        co_return {Outcome::NoServices, failure->message};

    const Task<RemoteConfig> fetch = Online().FetchConfig();
    // Turns a failed fetch into a value that can be examined. Its result may be read only once
    // EndsWithin reports an end, and the fetch's own only when there was no failure.
    const auto ending = FailureOf(fetch);
    if (!co_await EndsWithin(ending, timeoutSeconds)) co_return {.outcome = Outcome::TimedOut};
    if (const auto failure = ending.Result()) co_return {Outcome::Refused, failure->message};
    co_return ToAnswer(fetch.Result());
}

} // namespace Quillmere::Config
