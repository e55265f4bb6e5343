#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Singleton.h"
#include "game/foundation/config/ConfigKeys.h"
#include "game/foundation/config/ConfigUtils.h"
#include "game/foundation/config/LayeredConfig.h"

namespace Quillmere::Config {

/// The game's tuning values. The defaults and the cache are applied before any other component exists, so a component
/// reads the values when it starts and subscribes for the remote ones.
class GameConfigManager : public Singleton<GameConfigManager>, public LayeredConfig {
public:
    static constexpr std::string_view LastRefreshKey = "cfg_last_refresh_utc";

    GameConfigManager() : LayeredConfig("defaults") {}

    float GetFloat(std::string_view key, float fallback) const;
    int GetInt(std::string_view key, int fallback) const;
    std::string GetString(std::string_view key, std::string_view fallback) const;

    Task<> EnsureInitializedAsync() { return JoinOrStartLoad(); }
    /// One remote fetch. When it brings nothing, nothing changes.
    Task<> RefreshAsync();
    Task<> RefreshIfStaleAsync(int maxAgeSeconds);

    /// When a remote fetch last succeeded, as a UTC tick count.
    static std::optional<std::int64_t> LastRemoteRefreshUtc();
    static void SetLastRemoteRefreshUtc(std::optional<std::int64_t> ticks);

    static void ClearCache();
    void LogCurrentConfig() const;

    void Describe(Schema& schema) override;

private:
    void OnCreate() override { ClaimLastingInstance(); }
    Task<> Load() override;
    void LogChanges(Source source, const std::string& name, const std::vector<Change>& changes) const override;
};

} // namespace Quillmere::Config
