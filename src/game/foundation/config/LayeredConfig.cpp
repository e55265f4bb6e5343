/*
 * Merges configuration layers key by key, remembers which layer wrote each key, and announces
 * every merge. A derived class supplies Load, which calls Apply for each layer in order, and
 * LogChanges, which Apply calls before it emits the signal. JoinOrStartLoad keeps a single load
 * running at a time. The cache file stores the merged result together with its version.
 */
#include "game/foundation/config/LayeredConfig.h"

#include <array>
#include <filesystem>

#include "engine/device/Device.h"
#include "engine/storage/Files.h"
#include "game/foundation/config/ConfigKeys.h"
#include "game/foundation/config/ConfigUtils.h"
#include "game/foundation/services/TimeProvider.h"

namespace Quillmere::Config {

namespace {

constexpr std::size_t kMaxCacheBytes = std::size_t{1} << 20;
// Indexed by Source, so the order must match the enum. The names also serve as origins and as
// versions of unversioned layers.
constexpr std::array kSourceNames{"defaults", "cache", "remote"};

std::string CachePath() {
    return Device().DataPath(LayeredConfig::CacheFileName);
}

} // namespace

void LayeredConfig::Apply(Source source, const Json& layer) {
    const std::string name = kSourceNames.at(static_cast<std::size_t>(source));
    // Copied before the defaults clear the values, so a repeated load is compared with what was
    // there before.
    const Json before = _values;
    if (source == Source::Defaults) {
        _values = Json::Object();
        _origins.clear();
    }

    std::vector<Change> changes;
    for (const auto& [key, value] : layer.GetMembers()) {
        // Compares text forms, with a missing key as empty text: the number 1 and the text "1" are
        // no change, though the new value is still stored.
        Change change{key, ConfigUtils::GetString(before, key, ""), ConfigUtils::GetString(layer, key, "")};
        if (change.before != change.after) changes.push_back(std::move(change));
        _values.Set(key, value);
        _origins[key] = name;
    }
    // An unversioned remote layer takes the current tick count, which tells one answer from the
    // next.
    const std::string unversioned = source == Source::Remote ? std::to_string(Services::Time::UtcNowTicks()) : name;
    _version = ConfigUtils::GetString(layer, Keys::kVersion, unversioned);

    LogChanges(source, name, changes);
    // Handlers get copies, so one that causes another Apply does not alter what the remaining
    // handlers receive.
    OnUpdated.Emit(GetValuesSnapshot(), std::string(_version), name);
}

Task<> LayeredConfig::JoinOrStartLoad() {
    // A finished task is replaced, so a later call runs all the layers again, starting with the
    // defaults.
    if (_ensureTask.IsDone()) _ensureTask = Load();
    return _ensureTask;
}

std::optional<Json> LayeredConfig::LoadCache() {
    const std::optional<Json> cache = Json::Parse(ReadFile(CachePath(), kMaxCacheBytes).value_or(""));
    return cache && !cache->GetMembers().empty() ? cache : std::nullopt;
}

void LayeredConfig::SaveCache() const {
    Json contents = _values;
    // A version made from the tick count is not among the values, so it is added for the next
    // start to restore.
    contents.Set(Keys::kVersion, _version);
    // The game plays on without a cache.
    WriteFileAtomically(CachePath(), contents.Dump());
}

std::optional<std::string> LayeredConfig::DeleteCache() {
    std::error_code error;
    // With an error code this does not throw, and a file that is already missing is no error.
    std::filesystem::remove(CachePath(), error);
    return error ? std::optional(error.message()) : std::nullopt;
}

} // namespace Quillmere::Config
