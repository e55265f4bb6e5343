#pragma once

#include <gmock/gmock.h>

#include "engine/device/WallClock.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "game/progression/economy/CurrencyManager.h"
#include "game/progression/economy/DailyBonusService.h"
#include "game/progression/missions/MissionsService.h"
#include "game/progression/shop/InventoryService.h"
#include "game/progression/shop/ShopService.h"
#include "game/progression/stats/StatsBootstrap.h"
#include "support/MatchTest.h"

namespace Quillmere {

/// The services as the start-up hooks leave them.
class Progression : public Match {
protected:
    static constexpr const char* kBalanceKey = "economy_brevins_balance";
    static constexpr int kLargest = std::numeric_limits<int>::max();
    /// The balance cap of the shipped game. A remote configuration that drops the key leaves the cached cap in force.
    static constexpr int kUsualCap = 99'999'999;

    Progression() {
        std::vector<std::string>& folders = options.runtime.extraAssetFolders;
        folders.insert(folders.begin(), _assets.Path());
    }

    /// Starts without a scene, and waits for the remote configuration.
    void StartWith(const Json::Members& values = {}) {
        Configure(values);
        Start();
        Step(0.25);
    }

    /// Puts a data asset in place of the shipped one, before the next start.
    void Author(const std::string& folder, const std::string& name, std::string_view json) {
        const std::string path = _assets.Path() + "/data/" + folder;
        ASSERT_TRUE(CreateFolder(path) && WriteFileAtomically(path + "/" + name + ".json", json));
    }
    void AuthorMissions(std::string_view list) {
        Author("Missions", "MissionsCatalog", fmt::format(R"({{"missions": [{}]}})", list));
    }

    /// Central European time in 2025, whose clocks change on 30 March and 26 October.
    void UseDaylightSaving() {
        options.runtime.timeZone = [](std::int64_t time) {
            const bool summer =
                time >= DateTime{{2025, 3, 30}, 1}.ToSeconds() && time < DateTime{{2025, 10, 26}, 1}.ToSeconds();
            return summer ? 7200 : 3600;
        };
    }
    static void SetLocalTime(const DateTime& time) { WallClock().Set(WallClock().ToUnixSeconds(time)); }

    static Economy::CurrencyManager& Currency() { return *Economy::CurrencyManager::Instance(); }
    static Economy::DailyBonusService& Bonus() { return *Economy::DailyBonusService::Instance(); }
    static Missions::MissionsService& Goals() { return *Missions::MissionsService::Instance(); }
    static Shop::InventoryService& Inventory() { return *Shop::InventoryService::Instance(); }
    static Shop::ShopService& Store() { return *Shop::ShopService::Instance(); }
    static const Stats::StatsSnapshot& Figures() { return Stats::StatsBootstrap::Instance()->GetSnapshot(); }
    static int Balance() { return Currency().GetBalance(); }

    static Missions::MissionProgress ProgressOf(std::string_view missionId) {
        for (const Missions::MissionState& mission : Goals().GetActive()) {
            if (mission.def->id == missionId) return *mission.progress;
        }
        ADD_FAILURE() << missionId << " is not active";
        return {};
    }

private:
    TemporaryFolder _assets;
};

} // namespace Quillmere
