/*
 * Checks that saved progress survives damaged records, absurd numbers and a process killed in
 * mid-play. The first two tests write records by hand, start the game on them and compare what it
 * reads or writes back. The last one forks children that share one store with the parent: each
 * goes on from where the one before it died, and after each kill the parent does the accounts.
 * Parent and child take strict turns, so only one of them has the store open at a time.
 */
#include <csignal>
#include <cstdlib>

#include <sys/wait.h>
#include <unistd.h>

#include "ProgressionTest.h"
#include "game/progression/StoredRecord.h"
#include "support/LongRun.h"

namespace Quillmere {

namespace {

constexpr const char* kBonusKey = "economy_daily_bonus_state";
constexpr const char* kInventoryKey = "economy_inventory_state";
constexpr const char* kMissionsKey = "missions_progress_state_v1";
constexpr const char* kStatsKey = "stats.snapshot.v1";

} // namespace

TEST_F(Progression, ADamagedRecordStartsAfreshAndLeavesTheOthersAlone) {
    const std::array keys{kBalanceKey, kBonusKey, kInventoryKey, kMissionsKey, kStatsKey};
    // The figures come in the order of keys, so expected[damaged] below belongs to the record that
    // was damaged.
    const auto readRecords = [] {
        return std::array{Balance(), Bonus().GetCurrentStreak(), Inventory().GetQuantity("tea"),
                          ProgressOf("daily_earn_200").value, Figures().coinsEarned};
    };
    StartWith();
    Bonus().TryClaim(0, "bronze");
    Inventory().AddConsumable("tea", 2);
    Inventory().Save();
    const Json sound = Prefs().All();

    for (std::size_t damaged = 0; damaged < keys.size(); ++damaged) {
        // The balance is stored as a number and has no text, so "50" stands in for it and is
        // halved to the text "5".
        const std::string text = sound[keys[damaged]].AsText().value_or("50");
        const Json damages[] = {text.substr(0, text.size() / 2), "[1,2]", -20,
                                R"({"streak":"x","q":[1,null],"o":{},"items":[[]],"coinsEarned":[],"lastScores":3})"};
        for (const Json& damage : damages) {
            // All five records are written again in each round, so the damage of the round before
            // is gone and just one record is bad.
            for (const char* key : keys) Preset(key, key == keys[damaged] ? damage : sound[key]);
            Restart();
            std::array expected{50, 1, 2, 50, 50};
            expected[damaged] = 0;
            EXPECT_EQ(readRecords(), expected) << keys[damaged] << " = " << damage.Dump();
        }
    }
}

TEST_F(Progression, ExtremeStoredNumbersNeverWrapAround) {
    // The last claim is one day before the missions' window, so today's claim carries on the
    // streak from a number far beyond an int.
    Preset(kBonusKey, R"({"lastClaimLocalDate":"2025-06-13","streak":1e30})");
    // Tea is listed twice with a sum past the int range. The negative quantity and the empty ids
    // are expected to be dropped.
    Preset(kInventoryKey, R"({"q":[{"id":"tea","qty":1},{"id":"tea","qty":99999999999},{"id":"jam","qty":-3},)"
                          R"({"id":"","qty":1}],"o":[""],"v":2})");
    Preset(kMissionsKey, R"({"items":[{"missionId":"daily_earn_200","windowId":"2025-06-14","value":2147483647},)"
                         R"({"missionId":"daily_correct_10","windowId":"2025-06-14","value":-1e30}]})");
    Preset(kStatsKey, R"({"matches":1e30,"coinsEarned":1e30,"playtime_s":1e30,"totalScore":1e30})");
    StartWith();

    EXPECT_EQ(Bonus().TryClaim(0, "bronze"), 80);
    // One more tea on a full count must leave it at 2147483647 and not turn it negative.
    Inventory().AddConsumable("tea", 1);
    Inventory().Save();
    Goals().ReportCorrectDecision();
    Stats::Track("match_start");
    Stats::Track("match_end", {{"score", 5}, {"duration_s", 5}});

    EXPECT_EQ(Bonus().GetCurrentStreak(), kLargest);
    EXPECT_EQ(Prefs().GetString(kInventoryKey), R"({"q":[{"id":"tea","qty":2147483647}],"o":[],"v":1})");
    // Progress stays at the target of 200, although the claim above earned another 80.
    EXPECT_EQ(ProgressOf("daily_earn_200").value, 200);
    // After one correct decision the stored -1e30 reads 0, neither negative nor 1.
    EXPECT_EQ(ProgressOf("daily_correct_10").value, 0);
    EXPECT_THAT((std::array{Figures().matches, Figures().coinsEarned}), testing::Each(kLargest));
    EXPECT_THAT((std::array{Figures().playtime_s, Figures().totalScore}),
                testing::Each(std::numeric_limits<std::int64_t>::max()));
}

/// A child process claims one mission a day and spends the reward on tea, until it is killed.
class SuddenDeath : public Progression {
protected:
    // These two must match the reward and basePrice authored below, as the audit does its sums
    // with them.
    static constexpr int kReward = 70;
    static constexpr int kPrice = 50;

    SuddenDeath() {
        AuthorMissions(R"({"id": "job", "kind": "MatchesCompleted", "target": 1, "reward": 70})");
        Author("Shop", "ShopCatalog", R"({"items": [{"id": "tea", "basePrice": 50}]})");
    }

    [[noreturn]] void ClaimAndBuyForEver(int readyPipe) {
        Guarded([&] {
            Start();
            // The parent's read ends once no write end is open, which tells it that the start is
            // over. A child that dies earlier closes its end too.
            close(readyPipe);
            while (true) {
                Goals().ReportMatchCompleted();
                Step();
                Goals().TryClaim("job");
                Step();
                while (Store().TryPurchase("tea")) Step();
                // The job pays once a day, so the next reward needs a new day.
                WallClock().Set(WallClock().UnixSeconds() + kSecondsPerDay);
            }
        });
        // Reached only if play ends by itself. _exit skips the exit handlers copied from the
        // parent, and PlayAndKill sees that the child was not killed.
        _exit(EXIT_FAILURE);
    }

    void PlayAndKill(bool waitForStart, int microseconds) {
        std::array<int, 2> ready{};
        ASSERT_EQ(pipe(ready.data()), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) ClaimAndBuyForEver(ready[1]);

        // The parent must drop its own write end, or the read below would wait for ever.
        close(ready[1]);
        char nothing = 0;
        if (waitForStart) EXPECT_EQ(read(ready[0], &nothing, 1), 0);
        close(ready[0]);
        // Without waitForStart the delay counts from the fork, so the kill can fall into the
        // start.
        usleep(microseconds);
        // SIGKILL can't be caught, so the child gets no chance to save or tidy up.
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    }

    /// Opens the store without the game, so that nothing mends it, and sets the next child's clock to the stored day.
    int AuditClaims() {
        options.adjustGame = [](GameDefinition& game) { game = {}; };
        Start();
        options.adjustGame = nullptr;

        int claims = 0;
        const Json missions = StoredRecord::Load(kMissionsKey);
        for (const Json& job : missions["items"].GetItems()) {
            const Date day = Date::Parse(job["windowId"].AsText().value(), "yyyy-MM-dd").value();
            options.runtime.startUnixSeconds = DateTime{day, 12}.ToSeconds();
            // This relies on a day being left only after its claim. A stored day three days after
            // the start makes 3 + 1 = 4 claims if its job is claimed, and 3 if not.
            claims =
                Saturate<int>(day.DayNumber() - kStartTime / kSecondsPerDay) + (job["claimedAtEpoch"] == 0 ? 0 : 1);
        }
        const int spent = Shop::InventoryService::Ensure()->GetQuantity("tea") * kPrice;
        // What was earned is either in the balance or in tea. Four claims earn 280: five teas for
        // 250, and 30 left.
        EXPECT_EQ(Prefs().GetInt(kBalanceKey) + spent, claims * kReward);
        EXPECT_EQ(Stats::StatsRepository().Load().coinsSpent, spent);
        Quit();
        return claims;
    }
};

TEST_F(SuddenDeath, PurchasesAndClaimsAreWholeOrAbsent) {
    const int kills = ShortOrLong(8, 500);
    int longestLifeMicroseconds = 40'000;
    Generator random(1);
    int claims = 0;
    // Goes on past the planned kills, by 50 at most, while no claim has been stored. A failed
    // ASSERT in PlayAndKill leaves only that method, hence the look at HasFailure.
    for (int round = 0; (round < kills || claims == 0) && round < kills + 50 && !HasFailure(); ++round) {
        // One child in four may die before it has finished starting.
        PlayAndKill(round % 4 != 0, random.Between(0, longestLifeMicroseconds));
        const int claimsNow = AuditClaims();
        EXPECT_GE(claimsNow, claims) << "the store was lost in round " << round;
        claims = claimsNow;
        if (claims == 0) longestLifeMicroseconds += 40'000; // a slow machine needs longer to get anything done
    }
    EXPECT_GT(claims, 0);
    RecordProperty("claims", claims);
}

} // namespace Quillmere
