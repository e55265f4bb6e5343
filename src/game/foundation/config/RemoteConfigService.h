#pragma once

#include "engine/scene/Singleton.h"
#include "game/foundation/config/IRemoteConfig.h"
#include "game/foundation/config/LayeredConfig.h"

namespace Quillmere {

/// The older configuration store, which the game does not use. It shares the defaults and the cache file with
/// `GameConfigManager`, but validates strictly, keeps no refresh stamp, and loads only when asked.
class RemoteConfigService : public Singleton<RemoteConfigService>, public Config::LayeredConfig, public IRemoteConfig {
public:
    RemoteConfigService() : LayeredConfig("0") {}

    float GetFloat(std::string_view key, float fallback) const override;
    int GetInt(std::string_view key, int fallback) const override;
    Signal<const Json&, const std::string&, const std::string&>& Updated() override { return OnUpdated; }
    const std::string& CurrentVersion() const override { return LayeredConfig::CurrentVersion(); }

    Task<> EnsureInitializedAndFetchAsync() override { return JoinOrStartLoad(); }
    Task<> ForceRefreshAsync(bool clearCache);

private:
    void OnCreate() override { ClaimLastingInstance(); }
    Task<> Load() override;
    void LogChanges(Source source, const std::string& name, const std::vector<Change>& changes) const override;
};

} // namespace Quillmere
