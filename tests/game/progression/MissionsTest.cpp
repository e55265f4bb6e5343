/*
 * Checks which missions are active, how reported events move them, and when a reward can be
 * claimed. Tests write a catalogue before the start, feed the service through its notifications,
 * and read the active list back. Moving the clock is enough to change the period, because reading
 * the list or reporting progress already works with the new date. Claims pay through the currency
 * service, so the cap matters here too, and restarts show that progress and claims are saved.
 */
#include "ProgressionTest.h"
#include "game/progression/missions/MissionWindows.h"

namespace Quillmere {

using enum Missions::MissionPeriod;
using Missions::MissionKind;
using Missions::MissionsService;
using testing::ElementsAre;

/// Plays the built-in missions, unless a test authors its own.
class MissionsTest : public Progression {
protected:
    // An empty catalogue makes the service fall back on its built-in missions. A test that calls
    // AuthorMissions again before its start replaces this file.
    MissionsTest() { AuthorMissions(""); }

    // Keeps the order of the active list, so a test can check the order of the rotation as well as
    // its members.
    static std::vector<std::string> Picks(Missions::MissionPeriod period) {
        std::vector<std::string> ids;
        for (const Missions::MissionState& mission : Goals().GetActive()) {
            if (mission.def->period == period) ids.push_back(mission.def->id);
        }
        return ids;
    }
};

// A week is cut in two at New Year. Monday 30 December 2024 is in week 53, and two days later
// 2025-01 begins. Days in early January that still belong to the old year's last week keep its
// number but take the new year, as 1 January 2021 does with 2021-53. The ids therefore do not sort
// by date: 2021-53 comes before 2021-01.
TEST(MissionWindows, WeeksBeginOnMondayAndOnNewYearsDay) {
    const std::pair<Date, const char*> weeks[] = {{{2025, 3, 9}, "2025-10"},   {{2025, 3, 10}, "2025-11"},
                                                  {{2024, 12, 30}, "2024-53"}, {{2025, 1, 1}, "2025-01"},
                                                  {{2020, 12, 31}, "2020-53"}, {{2021, 1, 1}, "2021-53"},
                                                  {{2021, 1, 4}, "2021-01"},   {{2023, 1, 1}, "2023-52"}};
    for (const auto& [date, id] : weeks) EXPECT_EQ(Missions::MissionWindows::IdOf(Weekly, date), id);
}

TEST_F(MissionsTest, DailyMissionsRotateAndARestartKeepsThem) {
    StartWith();
    EXPECT_THAT(Picks(Weekly), testing::UnorderedElementsAre("weekly_complete_5", "weekly_correct_100"));
    EXPECT_THAT(Picks(Monthly), ElementsAre("monthly_complete_15"));
    SetLocalTime({{2025, 6, 15}});
    EXPECT_THAT(Picks(Daily), ElementsAre("daily_play_10m", "daily_correct_10", "daily_earn_200"));
    SetLocalTime({{2025, 6, 16}});
    EXPECT_THAT(Picks(Daily), ElementsAre("daily_complete_2", "daily_correct_10", "daily_play_10m"));
    MissionsService::NotifyCorrectReport();

    // Makes the next start begin on 16 June as well. On another date the list would rotate, and
    // the daily progress would be gone.
    options.runtime.startUnixSeconds = WallClock().UnixSeconds();
    StartWith({{"missions.daily.count", 2}});
    // A lower count shortens the day's list to two missions that were already in it, and the
    // progress of 1 survives.
    EXPECT_THAT(Picks(Daily), ElementsAre("daily_correct_10", "daily_play_10m"));
    EXPECT_EQ(ProgressOf("daily_correct_10").value, 1);
}

// The target of 9 is never reached, so the values show only counting and resets. 30 March is a
// Sunday: midnight resets the day alone, Monday the 31st resets day and week, and 1 April resets
// day and month while the week goes on.
TEST_F(MissionsTest, EachPeriodResetsAtItsOwnLocalMidnight) {
    AuthorMissions(R"({"id": "day", "period": "Daily", "kind": "MatchesCompleted", "target": 9},
                      {"id": "week", "period": "Weekly", "kind": "MatchesCompleted", "target": 9},
                      {"id": "month", "period": "Monthly", "kind": "MatchesCompleted", "target": 9})");
    UseDaylightSaving();
    StartWith();
    const std::pair<DateTime, std::array<int, 3>> matches[] = {{{{2025, 3, 29}, 23, 59, 59}, {1, 1, 1}},
                                                               {{{2025, 3, 30}}, {1, 2, 2}},
                                                               {{{2025, 3, 30}, 23, 59, 59}, {2, 3, 3}},
                                                               {{{2025, 3, 31}}, {1, 1, 4}},
                                                               {{{2025, 4, 1}}, {1, 2, 1}}};
    for (const auto& [time, values] : matches) {
        SetLocalTime(time);
        MissionsService::NotifyMatchCompleted();
        EXPECT_EQ((std::array{ProgressOf("day").value, ProgressOf("week").value, ProgressOf("month").value}), values)
            << time.Format("dd/MM HH:mm");
    }

    // The time left is measured in real hours, so the day on which the clocks go forward has 23
    // and the one on which they go back has 25. A full week from Monday has 7 * 24 = 168.
    const std::tuple<Date, Missions::MissionPeriod, int> hoursLeft[] = {{{2025, 3, 30}, Daily, 23},
                                                                        {{2025, 10, 26}, Weekly, 25},
                                                                        {{2025, 6, 16}, Weekly, 168},
                                                                        {{2025, 12, 31}, Monthly, 24}};
    for (const auto& [date, period, hours] : hoursLeft) {
        SetLocalTime({date});
        EXPECT_EQ(Goals().GetNextResetEpochSeconds(period) - WallClock().UnixSeconds(), hours * 3600);
    }
}

// Completing the decisions and the points mission completes daily_complete_2, which is itself a
// completion, so the weekly and monthly missions reach 3. Progress stops at the target: 1 plus the
// largest int gives 200, without overflow.
TEST_F(MissionsTest, EachCompletionCountsOnceEvenWhileListenersRebuildTheList) {
    StartWith();
    bool rebuilding = false;
    Goals().OnMissionsUpdated.Connect([&] {
        // Recomputing raises the same signal again, so without this flag the listener would call
        // itself without end.
        if (std::exchange(rebuilding, true)) return;
        Goals().ForceRecomputeForTests();
        rebuilding = false;
    });
    Goals().ReportProgress(MissionKind::CorrectDecisions, 10);
    MissionsService::NotifyPointsGained(1);
    for (int i = 0; i < 2; ++i) MissionsService::NotifyPointsGained(kLargest);

    EXPECT_EQ(ProgressOf("daily_earn_200").value, 200);
    EXPECT_TRUE(ProgressOf("daily_complete_2").claimable);
    EXPECT_EQ(ProgressOf("weekly_complete_5").value, 3);
    EXPECT_EQ(ProgressOf("monthly_complete_15").value, 3);
    const std::vector<Json> events = Events("missions_progress");
    // Four reports leave three events, because the second huge gain finds nothing left to move.
    ASSERT_EQ(events.size(), 3U);
    EXPECT_EQ(events[0]["kind"], "correctdecisions");
    // The listener holds a reference to the local flag, so it must be gone before this function
    // returns.
    Goals().OnMissionsUpdated.Clear();
}

TEST_F(MissionsTest, ARewardIsPaidOnceAndOnlyWithinItsWindow) {
    AuthorMissions(R"({"id": "points", "kind": "TotalPoints", "target": 5, "reward": 45})");
    StartWith({{"missions.rewards.multiplier", 1.5}});
    // Tries to claim again in the middle of the payment, which must be refused although the first
    // claim has not returned yet.
    Currency().OnBalanceChanged.Connect([](auto...) { EXPECT_FALSE(Goals().TryClaim("points")); });
    EXPECT_FALSE(Goals().TryClaim("points"));
    EXPECT_FALSE(Goals().TryClaim("other"));

    MissionsService::NotifyPointsGained(5);
    // The multiplier gives 45 * 1.5 = 67.5, which is rounded up to 68.
    EXPECT_EQ(Goals().TryClaim("points"), 68);
    Restart();
    MissionsService::NotifyPointsGained(5);
    EXPECT_FALSE(Goals().TryClaim("points"));

    // The mission is completed on the 15th but claimed only on the 16th, when its daily window has
    // closed. The reward is lost, and the balance stays at 68.
    SetLocalTime({{2025, 6, 15}});
    MissionsService::NotifyPointsGained(5);
    SetLocalTime({{2025, 6, 16}});
    EXPECT_FALSE(Goals().TryClaim("points"));
    EXPECT_EQ(Balance(), 68);
}

// A claim that can credit nothing returns 0 and must not use up the mission. Once the cap is
// raised, the saved progress still pays the full 45, and only then is the mission no longer
// claimable.
TEST_F(MissionsTest, ARewardThatFindsNoRoomStaysClaimableUntilThereIsRoom) {
    AuthorMissions(R"({"id": "points", "kind": "TotalPoints", "target": 5, "reward": 45})");
    Preset(kBalanceKey, 100);
    StartWith({{"economy.balance_cap", 100}});
    MissionsService::NotifyPointsGained(5);
    EXPECT_EQ(Goals().TryClaim("points"), 0);
    EXPECT_TRUE(ProgressOf("points").claimable);
    EXPECT_TRUE(Events("missions_claim").empty());

    options.online.remoteConfig->Set("economy.balance_cap", kUsualCap);
    Restart();
    Step(0.25);
    EXPECT_EQ(Goals().TryClaim("points"), 45);
    EXPECT_EQ(Balance(), 145);
    EXPECT_FALSE(ProgressOf("points").claimable);
}

// Only the first entry with an id becomes active, even where a later one has another period.
// Rebuilding the list before each match gives the repeats a chance to slip in, yet the two rounds
// pay 10 once.
TEST_F(MissionsTest, AnIdThatTheCatalogueRepeatsIsActiveAndPaidOnce) {
    AuthorMissions(R"({"id": "twin", "period": "Daily", "kind": "MatchesCompleted", "target": 1, "reward": 10},
                      {"id": "twin", "period": "Daily", "kind": "MatchesCompleted", "target": 1, "reward": 10},
                      {"id": "twin", "period": "Weekly", "kind": "TotalPoints", "target": 99, "reward": 10})");
    StartWith();
    for (int match = 0; match < 2; ++match) {
        Goals().ForceRecomputeForTests();
        MissionsService::NotifyMatchCompleted();
        Goals().TryClaim("twin");
    }
    EXPECT_EQ(Goals().GetActive().size(), 1U);
    EXPECT_EQ(Balance(), 10);
}

// A mission without a violation type counts every ticket, even one with empty ids. Model ids are
// matched by exact case, so "reparto" does not count for the vans, and a streak of 4 is too short
// for a required 5.
TEST_F(MissionsTest, TicketsCountForTheMissionsThatTheyMatch) {
    AuthorMissions(R"({"id": "any", "kind": "TicketsByViolationType", "target": 9},
                      {"id": "smoke", "kind": "TicketsByViolationType", "target": 9, "violationTypeId": "Humos"},
                      {"id": "vans", "kind": "TicketsByVehicleModel", "target": 9, "vehicleModelId": "Reparto"},
                      {"id": "streak", "kind": "TicketStreaks", "target": 9, "requiredStreakLength": 5})");
    // The usual daily count is 3, which would leave one of these four missions out.
    StartWith({{"missions.daily.count", 4}});
    MissionsService::NotifyTicketIssued("Reparto", "Humos");
    MissionsService::NotifyTicketIssued("reparto", "Humos");
    MissionsService::NotifyTicketIssued("", "");
    for (const int length : {4, 5}) MissionsService::NotifyTicketStreak(length);

    for (const auto& [id, value] : {std::pair{"any", 3}, {"smoke", 2}, {"vans", 1}, {"streak", 1}}) {
        EXPECT_EQ(ProgressOf(id).value, value) << id;
    }
}

TEST_F(MissionsTest, PlayTimeStandsStillInAPauseAndACompletionIsAnnounced) {
    AuthorMissions(R"({"id": "play", "kind": "PlayTimeMinutes", "target": 1, "titleKey": "daily_play_10m_title"})");
    StartQuietMatch();
    Controller().PauseGame();
    // Longer than the whole target of one minute, so play time that ran on during the pause would
    // complete the mission here.
    Step(70);
    EXPECT_EQ(ProgressOf("play").value, 0);

    Controller().ResumeGame();
    ASSERT_TRUE(StepUntil([] { return ProgressOf("play").claimable; }, 62));
    Step(0.5);
    EXPECT_TRUE(ShowsText("Mission complete"));
    EXPECT_TRUE(ShowsText("On Duty"));
}

// Reading the list can also bring it up to date. An empty result must not count as a change each
// time, or a listener that reads the list would set off the next announcement.
TEST_F(MissionsTest, ReadingAnEmptyListAnnouncesNothing) {
    StartWith({{"missions.daily.count", 0}, {"missions.weekly.count", 0}, {"missions.monthly.count", 0}});
    Goals().OnMissionsUpdated.Connect([] { ADD_FAILURE() << "a listener that read the list would never return"; });
    EXPECT_TRUE(Goals().GetActive().empty());
}

} // namespace Quillmere
