/*
 * Covers power-ups from the text that describes an ability to its effect in a match. The text is
 * parsed into a name, duration, lane and amount; the resolver carries it out, and the service adds
 * the check of the stock. Further cases deal with time: the radar follows the game clock, whereas
 * the reputation boost follows the wall clock and outlives a restart.
 */
#include "engine/device/WallClock.h"
#include "engine/storage/Preferences.h"
#include "game/play/glow/VehicleGlowController.h"
#include "game/play/powerups/Ability.h"
#include "game/play/powerups/PowerUpResolver.h"
#include "game/play/powerups/PowerUpService.h"
#include "game/play/powerups/ReputationTempBoostService.h"
#include "game/progression/shop/InventoryService.h"
#include "game/progression/shop/ShopService.h"
#include "support/MatchTest.h"

namespace Quillmere::PowerUps {

class PowerUpsTest : public Match {
protected:
    static Shop::InventoryService& Inventory() { return *Shop::InventoryService::Instance(); }
    // The radar has no marker of its own; it gives an offender the glow of a correct denial, and
    // that is what is looked for here.
    static bool IsMarked(Ref<VehicleController> vehicle) {
        return vehicle->Get<VehicleGlowController>()->currentOutcome ==
               VehicleGlowController::DecisionOutcome::DeniedCorrect;
    }
};

TEST(AbilityText, ParametersAreReadLeniently) {
    const struct {
        const char* text;
        float duration;
        std::optional<int> lane;
        int amount;
    } cases[] = {
        {"POWER:RADAR", 5, {}, 5},
        {"  power:radar_pro   Duration=0.05 ", 0.05f, {}, 5},
        {"power:radar duration=2 duration=soon duration= =3 lane", 2, {}, 5},
        {"power:radar duration=-1 amount=0 lane=1.5", 5, {}, 5},
        {"power:radar duration=1e300", std::numeric_limits<float>::max(), {}, 5},
        {"power:rep_boost amount=3 amount=99999999999 lane=-1", 5, -1, 3},
    };
    for (const auto& expected : cases) {
        const Ability ability = Ability::Parse(expected.text).value();
        EXPECT_EQ(std::tie(ability.durationSeconds, ability.lane, ability.amount),
                  std::tie(expected.duration, expected.lane, expected.amount))
            << expected.text;
    }
    // The text must begin with the power prefix and a name; parameters placed before it are not
    // skipped.
    for (const char* text : {"", "  ", "power:", "radar", "duration=2 power:radar"}) EXPECT_FALSE(Ability::Parse(text));
}

TEST_F(PowerUpsTest, AnItemRunsOnlyInStockAndIsKeptWhenItDoesNotRun) {
    StartQuietMatch();
    LoseReputation(12);
    EXPECT_FALSE(PowerUpService::Instance()->TryUseByItemId("reputation_boost"));
    EXPECT_EQ(Reputation(), 8);

    Inventory().AddConsumable("reputation_boost", 2);
    // An unknown ability fails without using up an item. Only the successful use below counts, so
    // 1 of 2 is left, and the reputation rises from 8 to 13.
    EXPECT_FALSE(PowerUpResolver::TryUseByMeta("reputation_boost", "power:unheard_of"));
    EXPECT_TRUE(PowerUpService::Instance()->TryUseByItemId("reputation_boost"));
    EXPECT_EQ(Reputation(), 13);

    Restart();
    EXPECT_EQ(Inventory().GetQuantity("reputation_boost"), 1);
    // Every consumable in the catalogue must have an ability that the resolver can carry out.
    for (const Shop::ShopItem* item : Shop::ShopService::Instance()->catalog->GetByCategory("consumable")) {
        Inventory().AddConsumable(item->id, 1);
        EXPECT_TRUE(PowerUpResolver::TryUse(item)) << item->id;
    }
}

TEST_F(PowerUpsTest, TheRadarMarksOffendersWhileItsGameTimeRuns) {
    StartQuietMatch();
    const auto innocent = Spawn(kLeft);
    PowerUpResolver::ExecuteAbility("power:radar duration=1");
    Controller().PauseGame();
    // Two seconds pass in the pause, twice the radar's duration, and none of it counts. The
    // newcomer therefore still meets a working radar, while the latecomer arrives 1.5 game seconds
    // later, when it has ended.
    Step(2);
    Controller().ResumeGame();
    const auto newcomer = Spawn(kCentre, TipoDenuncia::SinMatricula);
    Step(1.5);
    const auto latecomer = Spawn(kRight, TipoDenuncia::SinMatricula);
    Step(0.5);

    EXPECT_FALSE(IsMarked(innocent));
    // The mark given while the radar ran stays on after it has ended.
    EXPECT_TRUE(IsMarked(newcomer));
    EXPECT_FALSE(IsMarked(latecomer));
}

TEST_F(PowerUpsTest, TheLaneInTheTextWinsOverTheCallers) {
    StartQuietMatch();
    const std::array vehicles{Spawn(kLeft), Spawn(kCentre), Spawn(kRight)};
    // The caller's centre lane is passed twice but stays untouched, because a lane in the text
    // comes first even when its number is out of range. The last call names no lane, so the
    // caller's right lane is cleared.
    EXPECT_TRUE(PowerUpResolver::ExecuteAbility("power:clear_lane lane=7", kCentre));
    PowerUpResolver::ExecuteAbility("power:clear_lane lane=-1", kCentre);
    PowerUpResolver::ExecuteAbility("power:clear_lane", kRight);

    EXPECT_FALSE(vehicles[kLeft]);
    EXPECT_TRUE(vehicles[kCentre]);
    EXPECT_FALSE(vehicles[kRight]);
    EXPECT_EQ(Events("powerup_clear_lane").back()["removed"], 1);
}

TEST_F(PowerUpsTest, ABoostLastsADayAndIsClearedAtTheNextStart) {
    Start();
    PowerUpResolver::ExecuteAbility("power:rep_boost");
    Restart();
    EXPECT_EQ(ReputationTempBoostService::GetActiveBoostAmount(), 5);

    // At exactly one day the boost is already over.
    WallClock().Set(kStartTime + kSecondsPerDay);
    EXPECT_EQ(ReputationTempBoostService::GetActiveBoostAmount(), 0);
    // Asking for the amount gives 0 but leaves the stored entry alone; it is removed at the next
    // start.
    EXPECT_TRUE(Prefs().Has("reputation_temp_boost_amount"));
    // Hands the later time to the restarted game, which would otherwise begin again at the old
    // start time and find the boost still valid.
    options.runtime.startUnixSeconds = WallClock().UnixSeconds();
    Restart();
    EXPECT_FALSE(Prefs().Has("reputation_temp_boost_amount"));
}

} // namespace Quillmere::PowerUps
