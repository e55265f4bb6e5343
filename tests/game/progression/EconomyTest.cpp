/*
 * Drives the balance, daily bonus, hourly and streak rewards, shop and statistics through their
 * public services and checks what is paid, saved and logged. Most tests start without a scene and
 * wait briefly for the remote configuration; those about matches play one to its end. Payouts meet
 * in the currency service, which cuts them to the cap, and the amount it really credited is what
 * the other services report. State passes from one start to the next through the preferences, so
 * many tests restart to see what was saved. Dates come from a clock that the tests move by hand.
 */
#include "ProgressionTest.h"
#include "engine/locale/Locale.h"
#include "engine/scene/Scenes.h"
#include "game/foundation/modes/GameModeManager.h"
#include "game/progression/economy/HourlyRewardTracker.h"

namespace Quillmere {

using enum Shop::ShopPurchaseResult;
using Shop::PurchaseOutcome;
using testing::ElementsAre;

// The balance starts 19 below the cap. Amounts of 0 and -5 credit nothing and log nothing, the
// largest int is cut to 19, and the 50 after it finds no room. The statistics and the mission also
// see 19, not the amount asked for.
TEST_F(Progression, ACreditIsCutToTheCapAndReportedAsCredited) {
    Preset(kBalanceKey, 99'999'980);
    StartWith();
    std::vector<int> changes;
    Currency().OnBalanceChanged.Connect([&](auto, int delta, auto) { changes.push_back(delta); });

    std::vector<int> credited;
    for (const int amount : {0, -5, kLargest, 50}) credited.push_back(Currency().Earn(amount, "", std::nullopt));

    EXPECT_THAT(credited, ElementsAre(0, 0, 19, 0));
    EXPECT_EQ(Balance(), 99'999'999);
    EXPECT_THAT(changes, ElementsAre(19));
    EXPECT_EQ(Figures().coinsEarned, 19);
    EXPECT_EQ(ProgressOf("daily_earn_200").value, 19);
    const std::vector<Json> events = Events("economy_earn");
    // The two events belong to the largest int and to the 50: a credit cut to nothing is still
    // logged, although the balance listeners hear nothing of it. An empty reason is logged as
    // "earn" and a missing source as "unknown".
    ASSERT_EQ(events.size(), 2U);
    EXPECT_EQ(events[0]["reason"], "earn");
    EXPECT_EQ(events[0]["source"], "unknown");
    EXPECT_EQ(events[0]["balance_after"], 99'999'999);
    EXPECT_EQ(events[1]["currency"], "soft");
}

// One more than the balance, zero and a negative amount are refused without an event, while
// spending the balance to its last brevin is allowed.
TEST_F(Progression, OnlyWhatThePlayerHasCanBeSpent) {
    Preset(kBalanceKey, 70);
    StartWith();
    for (const int amount : {71, 0, -1}) EXPECT_FALSE(Currency().Spend(amount, "test", "test"));
    EXPECT_TRUE(Events("economy_spend").empty());
    EXPECT_TRUE(Currency().Spend(70, "test", "test"));

    Restart();
    EXPECT_EQ(Balance(), 0);
    EXPECT_EQ(Figures().coinsSpent, 70);
}

// With a cap of 0 or -5, 500 + 10 gives 510. With a cap of 300 the 500 is cut to 300 and the
// credit of 10 adds nothing.
TEST_F(Progression, ACapOfZeroOrBelowIsNoCapAndALowerCapCutsTheBalance) {
    const std::pair<int, int> caps[] = {{0, 510}, {-5, 510}, {300, 300}};
    for (const auto& [cap, balance] : caps) {
        Preset(kBalanceKey, 500);
        StartWith({{"economy.balance_cap", cap}});
        Currency().Earn(10, "test", "test");
        // The saved value is read rather than the live one, and the default of -1 tells a missing
        // key from a balance of 0.
        EXPECT_EQ(Prefs().GetInt(kBalanceKey, -1), balance) << "a cap of " << cap;

        Restart();
        Step(0.25);
        EXPECT_EQ(Balance(), balance) << "a cap of " << cap << ", after a restart";
    }
}

// Screens reach the services through a locator, not through the managers. The saved streak of 3
// ended the day before the start, so this claim is the fourth in a row and pays 50 + 3 * 5 = 65.
TEST_F(Progression, ScreensWatchTheBalanceAndSeeTheRealStreak) {
    using namespace Services::Economy::EconomyServiceLocator;
    Preset("economy_daily_bonus_state", R"({"lastClaimLocalDate":"2025-06-13","streak":3})");
    StartWith();
    const auto screen = SceneObject::Create("Screen");
    int seen = 0;
    TryGetCurrency()->SubscribeBalanceChanged(*screen, [&](auto...) { seen = TryGetCurrency()->GetBalance(); });

    EXPECT_EQ(TryGetDailyBonus()->TryClaim(0, "bronze"), 65);
    EXPECT_EQ(TryGetDailyBonus()->GetCurrentStreak(), 4);
    TryGetCurrency()->UnsubscribeBalanceChanged(*screen);
    // This credit comes after the screen has unsubscribed, so the value it saw stays at 65 while
    // the balance moves on.
    Currency().Earn(1, "test", "test");
    EXPECT_EQ(seen, 65);

    // Once the currency object is gone the locator must give nothing back, rather than a pointer
    // to a destroyed service.
    Currency().Object().Destroy();
    EXPECT_FALSE(TryGetCurrency());
}

// The bonus starts at 50 and gains 5 a day until the seventh day pays 80, and then stays there.
// The streak itself goes on counting, so nine days pay 615 in all and save a streak of 9. A second
// claim on the same day gives no value.
TEST_F(Progression, TheDailyBonusGrowsForAWeekAndIsPaidOnceADay) {
    StartWith();
    for (const int expected : {50, 55, 60, 65, 70, 75, 80, 80, 80}) {
        EXPECT_EQ(Bonus().TryClaim(0, "bronze"), expected);
        EXPECT_FALSE(Bonus().TryClaim(0, "bronze"));
        WallClock().Set(WallClock().UnixSeconds() + kSecondsPerDay);
    }
    EXPECT_EQ(Balance(), 615);
    EXPECT_EQ(Prefs().GetString("economy_daily_bonus_state"),
              R"({"lastClaimLocalDate":"2025-06-22","streak":9,"lastPrevDayGames":0})");
}

TEST_F(Progression, ADailyBonusThatFindsNoRoomIsKeptForTheNextStart) {
    Preset(kBalanceKey, 100);
    StartWith({{"economy.balance_cap", 100}});
    // A claim with no room returns 0, not an empty optional, and leaves the day unclaimed: nothing
    // is saved and no event is logged, so the bonus can still be taken later.
    EXPECT_EQ(Bonus().TryClaim(0, "bronze"), 0);
    EXPECT_FALSE(Bonus().HasClaimedToday());
    EXPECT_EQ(Prefs().GetString("economy_daily_bonus_state"), "");
    EXPECT_TRUE(Events("daily_bonus_claimed").empty());

    // The usual cap has to be set outright, because dropping the key would leave the cached cap of
    // 100 in force.
    options.online.remoteConfig->Set("economy.balance_cap", kUsualCap);
    Restart();
    Step(0.25);
    EXPECT_EQ(Bonus().TryClaim(0, "bronze"), 50);
    EXPECT_EQ(Balance(), 150);
    EXPECT_EQ(Events("daily_bonus_claimed").at(0)["amount"], 50);
}

// There is room for 5. The hours, worth 3 * 10, are paid first and take all of it, so the streak's
// 7 is cut to nothing and its line stays empty instead of announcing +0.
TEST_F(Progression, TheGameOverScreenNamesOnlyTheBrevinsThatArrived) {
    Preset(kBalanceKey, 95);
    Configure({{"economy.balance_cap", 100}, {"economy.match.streak_reward_per_streak", 7}});
    StartQuietMatch("Arcade");
    for (int i = 0; i < 5; ++i) Decide(SpawnAndWaitAtLine(i % 3, TipoDenuncia::Humos), Verdict::Report);
    Economy::HourlyRewardTracker::Instance()->AddGameMinutes(180);

    LoseReputation();
    ASSERT_TRUE(StepUntil([] { return IsShown("GameOverPanel"); }, 40));
    EXPECT_EQ(Balance(), 100);
    EXPECT_EQ(TextOf("GameOverCurrencyMatch"), "+5 brevins for the match");
    EXPECT_EQ(TextOf("GameOverCurrencyStreak"), "");
    EXPECT_EQ(Events("hourly_reward_granted").at(0)["amount"], 5);
}

// The date decides, not the hours passed. Two seconds across midnight count as a new day, and so
// does a day of only 23 hours, while the second claim on 26 October is refused although 24 hours
// and 40 minutes lie between the two. A missed day or a clock set back starts the streak again at
// 1.
TEST_F(Progression, TheDailyStreakFollowsTheLocalCalendar) {
    UseDaylightSaving();
    StartWith();
    const struct {
        const char* when;
        DateTime time;
        std::optional<int> streak;
    } claims[] = {
        {"first", {{2025, 3, 29}, 23, 59, 59}, 1},
        {"just after midnight", {{2025, 3, 30}, 0, 0, 1}, 2},
        {"after a day of 23 hours", {{2025, 3, 31}, 0, 0, 1}, 3},
        {"in a new month", {{2025, 4, 1}, 23, 59}, 4},
        {"after a day missed", {{2025, 4, 3}}, 1},
        {"early in a day of 25 hours", {{2025, 10, 26}, 0, 10}, 1},
        {"late in that day", {{2025, 10, 26}, 23, 50}, std::nullopt},
        {"after it", {{2025, 10, 27}}, 2},
        {"with the clock set back", {{2025, 10, 20}}, 1},
    };
    for (const auto& claim : claims) {
        SetLocalTime(claim.time);
        const bool paid = Bonus().TryClaim(0, "bronze").has_value();
        // A refused claim is compared as an empty optional, since the service still holds the
        // streak of the earlier claim.
        EXPECT_EQ(paid ? std::optional(Bonus().GetCurrentStreak()) : std::nullopt, claim.streak) << claim.when;
    }
}

// From a base of 50, each full step of 3 games adds 10 and the rank then multiplies. Seven games
// make two steps, so silver, which has no multiplier, gets 70. Rank names ignore case, a
// multiplier that is not a number counts as 1, and 50 * 0.25 = 12.5 becomes 12. One game below
// zero counts as a whole step down, giving 40, and the largest int saturates instead of
// overflowing.
TEST_F(Progression, TheDailyBonusTakesRankAndYesterdaysGamesIntoAccount) {
    StartWith({{"economy.daily.rank_multipliers", R"({"Bronze": 1.5, "tin": 0, "gold": "x", "even": 0.25})"},
               {"economy.daily.prevday_games_step", 3},
               {"economy.daily.prevday_games_step_boost", 10}});
    const std::tuple<int, const char*, int> previews[] = {{0, "bronze", 75}, {7, "silver", 70},
                                                          {0, "gold", 50},   {0, "even", 12},
                                                          {-1, "gold", 40},  {kLargest, "gold", kLargest}};
    for (const auto& [games, rank, amount] : previews) {
        EXPECT_EQ(Bonus().GetPreviewReward(games, rank).amount, amount) << games << " games as " << rank;
    }
    // A multiplier of 0 leaves nothing to pay, so the claim gives no value at all and does not use
    // up the day.
    EXPECT_FALSE(Bonus().TryClaim(0, "tin"));
    EXPECT_FALSE(Bonus().HasClaimedToday());

    StartWith({{"economy.daily.enabled", false}});
    EXPECT_EQ(Bonus().GetPreviewReward(0, "bronze").reason, "disabled");
    EXPECT_FALSE(Bonus().TryClaim(0, "bronze"));
}

// The five reports complete one streak, and the pass makes a sixth correct decision without
// completing another. The hours pay 3 * 10 and the streak 7. The mission counts all six decisions,
// the statistics only the five reports.
TEST_F(Progression, AMatchPaysItsHourlyAndStreakRewardsOnceAndFeedsTheOtherServices) {
    Configure({{"economy.match.streak_reward_per_streak", 7}});
    StartQuietMatch("Arcade");
    for (int i = 0; i < 5; ++i) Decide(SpawnAndWaitAtLine(i % 3, TipoDenuncia::Humos), Verdict::Report);
    Decide(SpawnAndWaitAtLine(kRight), Verdict::Pass);
    ASSERT_TRUE(StepUntil([] { return Hud().gameTimeMinutes >= TimeOfDay::At(11, 30); }, 120));

    LoseReputation();
    Step(40);
    // Shows the screen a second time: the balance and the single hourly event prove that the
    // rewards are not granted again.
    Hud().ShowGameOverScreen(Score());
    EXPECT_EQ(Balance(), 3 * 10 + 7);
    EXPECT_EQ(Events("hourly_reward_granted").size(), 1U);
    EXPECT_EQ(ProgressOf("daily_correct_10").value, 6);
    EXPECT_EQ(Figures().matches, 1) << "the first match of a run counts too";
    EXPECT_EQ(Figures().correctReports, 5);
    EXPECT_THAT(Figures().lastScores, ElementsAre(Score()));

    Tap("RestartButton");
    QuietenRoad();
    // Long enough for one hour of game time. Hours or a streak left over from the first match
    // would push the second payout above 10.
    Step(31);
    LoseReputation();
    EXPECT_EQ(Balance(), 37 + 10) << "a restart in place counts again, from nothing";
}

// A negative amount of minutes is ignored, so 100 and 50 make 150 minutes, or two full hours,
// worth 20. Had the -100 counted, only 50 minutes would be left and nothing would be paid. The
// same reference is used after the scene loads, so the tracker has to outlive them.
TEST_F(Progression, HoursSurviveARestartInPlaceButNotAVisitToTheMenu) {
    Configure({{"economy.balance_cap", 0}});
    StartQuietMatch();
    Economy::HourlyRewardTracker& tracker = *Economy::HourlyRewardTracker::Instance();
    tracker.AddGameMinutes(100);
    Controller().RestartGame();
    tracker.AddGameMinutes(-100);
    tracker.AddGameMinutes(50);
    EXPECT_EQ(tracker.FlushAndGrantOnGameOver(), 20);

    Controller().RestartGame();
    tracker.AddGameMinutes(100);
    for (const char* scene : {"MainMenu", "SampleScene"}) {
        Scenes().Load(scene);
        Step();
    }
    EXPECT_EQ(tracker.FlushAndGrantOnGameOver(), 0);

    Controller().RestartGame();
    tracker.AddGameMinutes(1e30f);
    EXPECT_EQ(tracker.FlushAndGrantOnGameOver(), kLargest - 20) << "all that fits beside the first 20";
}

// The cap is switched off, so only the range of int limits the amounts. The mission reward is
// doubled from the largest int, and 1e9 minutes at 1000 an hour come to over 16 thousand million;
// both must stop at the largest int.
TEST_F(Progression, EnormousRewardsSaturate) {
    AuthorMissions(R"({"id": "rich", "kind": "MatchesCompleted", "target": 1, "reward": 2147483647})");
    StartWith({{"economy.hourly.amount", 1000}, {"missions.rewards.multiplier", 2}, {"economy.balance_cap", 0}});
    EXPECT_EQ(Bonus().GetPreviewRewardDto(kLargest, "bronze").amount, kLargest);

    Goals().ReportMatchCompleted();
    EXPECT_EQ(Goals().TryClaim("rich"), kLargest);
    // Empties the balance again, because otherwise the hourly grant would find no room and would
    // return 0.
    Currency().Spend(kLargest, "test", "test");

    Game::GameModeManager::Instance()->BeginMatch();
    Economy::HourlyRewardTracker::Instance()->AddGameMinutes(1e9f);
    EXPECT_EQ(Economy::HourlyRewardTracker::Instance()->FlushAndGrantOnGameOver(), kLargest);
}

// No match has been played, yet earned brevins already move a TotalPoints mission. Spending 50 is
// counted on its own and does not take the progress back from 70.
TEST_F(Progression, BrevinsOfAFreshMenuReachTheStatisticsAndTheMissions) {
    AuthorMissions(R"({"id": "earn", "kind": "TotalPoints", "target": 200})");
    Start("MainMenu");
    Currency().Earn(70, "gift", "test");
    Currency().Spend(50, "toll", "test");
    EXPECT_EQ(std::pair(Figures().coinsEarned, Figures().coinsSpent), std::pair(70, 50));
    EXPECT_EQ(ProgressOf("earn").value, 70);
}

// Prices go up to the next multiple of 50 and are never below 50, even for a negative base. As a
// float, 0.6 is slightly above its decimal value, so 750 comes to just over 450 and costs 500. The
// last price is the largest multiple of 50 that fits in an int.
TEST_F(Progression, PricesRoundUpToFifty) {
    const std::tuple<float, int, int> prices[] = {{1, 100, 100},    {1, 101, 150},    {1, -20, 50},
                                                  {0.5f, 130, 100}, {0.6f, 750, 500}, {2, kLargest, 2'147'483'600}};
    for (const auto& [multiplier, basePrice, price] : prices) {
        StartWith({{"economy.shop.price_multiplier", multiplier}});
        const Shop::ShopItem item{.basePrice = basePrice};
        EXPECT_EQ(Store().GetFinalPrice(&item), price) << multiplier << " x " << basePrice;
    }
}

// The null entry in the catalogue is skipped, and items without a price cost 100 here. The
// cosmetic hat can be owned once while tea stacks, so 300 brevins pay for one hat and two teas.
// Ids are matched by exact case, which is why "Tea" is not found.
TEST_F(Progression, PurchasesAreInTheInventoryAfterARestart) {
    Author("Shop", "ShopCatalog", R"({"items": [null, {"id": "tea"}, {"id": "hat", "type": "Cosmetic"}]})");
    Preset(kBalanceKey, 300);
    StartWith();
    std::vector<Shop::ShopPurchaseResult> told;
    Store().OnPurchaseFail.Connect([&](const auto&, auto result) { told.push_back(result); });
    Store().OnPurchaseSuccess.Connect([&](const auto&, int) { told.push_back(Success); });

    const std::pair<const char*, PurchaseOutcome> attempts[] = {{"hat", {Success, 100}}, {"hat", {AlreadyOwned}},
                                                                {"Tea", {NotFound}},     {"tea", {Success, 100}},
                                                                {"tea", {Success, 100}}, {"tea", {InsufficientFunds}}};
    for (const auto& [id, outcome] : attempts) EXPECT_EQ(Store().TryPurchase(id), outcome) << id;

    EXPECT_EQ(Store().CanPurchase("tea"), (PurchaseOutcome{InsufficientFunds, 100}));
    // Five of the six attempts reach the listeners and the log: an unknown id is reported to
    // neither, and asking CanPurchase tells nobody.
    EXPECT_THAT(told, ElementsAre(Success, AlreadyOwned, Success, Success, InsufficientFunds));
    const std::vector<Json> events = Events("shop_purchase");
    ASSERT_EQ(events.size(), 5U);
    EXPECT_EQ(events[0]["balance_after"], 200);
    EXPECT_EQ(events[1]["error"], "already_owned");
    EXPECT_EQ(events[4]["price"], 100);
    EXPECT_EQ(Prefs().GetString("economy_inventory_state"), R"({"q":[{"id":"tea","qty":2}],"o":["hat"],"v":1})");

    Restart();
    EXPECT_EQ(Balance(), 0);
    EXPECT_TRUE(Inventory().IsOwned("hat"));
    // Consuming more than is held takes nothing, so both teas are still there for the next line.
    EXPECT_FALSE(Inventory().TryConsume("tea", 3));
    EXPECT_TRUE(Inventory().TryConsume("tea", 2));
}

TEST_F(Progression, EverythingInTheShippedCataloguesHasItsTexts) {
    StartWith({{"missions.daily.count", 10}, {"missions.weekly.count", 10}, {"missions.monthly.count", 10}});
    ASSERT_FALSE(Store().catalog->items.empty());
    for (const Shop::ShopItem& item : Store().catalog->items) {
        // Comparing addresses also catches a repeated id, since a search by id would return the
        // same item for both entries.
        EXPECT_EQ(Store().FindItem(item.id), &item);
        EXPECT_TRUE(item.icon) << item.id;
        for (const auto& key : {item.locKeyName, item.locKeyDescription}) EXPECT_TRUE(Locale().Find("Objects", key));
    }
    for (const auto& [mission, progress] : Goals().GetActive()) {
        for (const auto& key : {mission->titleKey, mission->descKey}) EXPECT_TRUE(Locale().Find("Missions", key));
    }
}

// Scores lose their fraction, so the matches score 1 to 11, which add up to 66, and only the last
// ten are listed. A duration may be text with spaces around it. The -3 is kept in the list but not
// added to the play time, which stays at 10 * 12 = 120.
TEST_F(Progression, TheStatisticsKeepTheLastTenMatchesAndReadPayloadsLeniently) {
    StartWith();
    for (int match = 1; match <= 11; ++match) {
        Stats::Track("match_start");
        Stats::Track("score_updated", {{"score", match + 0.9}});
        Stats::Track("match_end", {{"duration_s", match == 11 ? " -3 " : "12"}});
    }
    Stats::Track("score_updated", {{"score", true}});
    EXPECT_EQ(Events("economy_earn").size(), 11U);

    Restart();
    EXPECT_THAT(Figures().lastScores, ElementsAre(2, 3, 4, 5, 6, 7, 8, 9, 10, 11));
    EXPECT_EQ(Figures().lastMatchDurations.back(), -3);
    EXPECT_THAT(Figures().lastMatchTimestamps, testing::Each(kStartTime));
    EXPECT_EQ(Figures().playtime_s, 120);
    EXPECT_EQ(Figures().totalScore, 66);
    EXPECT_EQ(Figures().bestScore, 11);

    // The reset is saved at once: the stored snapshot is read without a restart.
    Stats::StatsBootstrap::Instance()->Reset();
    EXPECT_EQ(Prefs().GetString("stats.snapshot.v1"),
              R"({"matches":0,"bestScore":0,"playtime_s":0,"challengesCompleted":0,"coinsEarned":0,"coinsSpent":0,)"
              R"("correctReports":0,"lastScores":[],"lastMatchDurations":[],"lastMatchTimestamps":[],"totalScore":0})");
}

} // namespace Quillmere
