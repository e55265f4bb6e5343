/*
 * Starts loading the configuration when the lasting instance is created, and listens for loaded
 * scenes while enabled.
 */
#include "game/foundation/config/ConfigBootstrap.h"

#include "engine/scene/Scenes.h"
#include "game/foundation/SceneNames.h"
#include "game/foundation/config/GameConfigManager.h"

namespace Quillmere::Config {

namespace {

// One hour, or 3600 seconds: the age that the main menu tolerates before values count as stale.
constexpr int kMaxAgeSeconds = 60 * 60;

void RefreshInMainMenu(const std::string& scene) {
    const auto store = GameConfigManager::Instance();
    // A load that is still running brings fresh values by itself.
    if (scene == kMainMenuScene && store && store->EnsureTask().IsDone()) store->RefreshIfStaleAsync(kMaxAgeSeconds);
}

} // namespace

void ConfigBootstrap::OnCreate() {
    // A duplicate that fails the claim does not start a second load.
    if (ClaimLastingInstance()) GameConfigManager::Ensure()->EnsureInitializedAsync();
}

void ConfigBootstrap::OnEnable() {
    Scenes().onLoaded.Connect(*this, RefreshInMainMenu);
}

void ConfigBootstrap::OnDisable() {
    Scenes().onLoaded.Disconnect(*this);
}

} // namespace Quillmere::Config
