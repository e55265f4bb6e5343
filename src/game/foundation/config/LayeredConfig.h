#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Signal.h"
#include "engine/core/Task.h"

namespace Quillmere::Config {

/// Values merged from three layers, each over the one before: the shipped defaults, the cache file, the remote answer.
class LayeredConfig {
public:
    /// The layer that last wrote each key.
    using Origins = std::map<std::string, std::string, std::less<>>;

    static constexpr std::string_view CacheFileName = "remote_config_cache.json";

    /// After each layer, with a copy of all values, the version and the layer: "defaults", "cache" or "remote".
    Signal<const Json&, const std::string&, const std::string&> OnUpdated;

    const Json& Values() const { return _values; }
    Json GetValuesSnapshot() const { return _values; }
    Origins GetOriginsSnapshot() const { return _origins; }
    const std::string& CurrentVersion() const { return _version; }
    /// The load, which ends with its first remote attempt, whatever the outcome. No task before the load is started.
    Task<> EnsureTask() const { return _ensureTask; }

protected:
    enum class Source { Defaults, Cache, Remote };

    struct Change {
        std::string key;
        std::string before;
        std::string after;
    };

    explicit LayeredConfig(std::string_view version) : _version(version) {}
    ~LayeredConfig() = default;

    /// Merges validated values and announces them. The defaults replace whatever was there.
    void Apply(Source source, const Json& layer);
    /// Joins the load that is running, or starts another.
    Task<> JoinOrStartLoad();

    /// Nothing when the file is missing or holds no values.
    static std::optional<Json> LoadCache();
    void SaveCache() const;
    /// Gives the reason when the file is still there.
    static std::optional<std::string> DeleteCache();

private:
    virtual Task<> Load() = 0;
    virtual void LogChanges(Source source, const std::string& name, const std::vector<Change>& changes) const = 0;

    Json _values = Json::Object();
    Origins _origins;
    std::string _version;
    Task<> _ensureTask;
};

} // namespace Quillmere::Config
