/*
 * Plays the shop, the missions and the player's page by taps, and checks the texts, the balance,
 * the stored state and the recorded events that follow. The fixture presets a named player who has
 * finished the tutorial; a test adds its own presets and configuration before the start, because
 * the game begins from them. The All, Texts and Enabled helpers read elements in the order shown,
 * so an index means the same row in each of them. Several tests quit or restart to prove that a
 * change was saved and not just displayed.
 */
#include "engine/ui/Ui.h"
#include "game/foundation/screen/UISetup.h"
#include "game/foundation/ui/Palette.h"
#include "game/menu/common/Durations.h"
#include "game/menu/profile/StatsModalBuilder.h"
#include "game/progression/ProgressionTest.h"

namespace Quillmere {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

/// The shop, the missions and the player's page, reached by taps from the main menu.
class Screens : public Progression {
protected:
    Screens() {
        Preset("player_name", "Marta");
        Preset("tutorial_completed", 1);
    }

    void StartMenu() {
        Start("MainMenu");
        Step(0.3);
    }
    // The balance is preset before the start, so calling this again after a restart would
    // overwrite the saved one.
    void OpenShopWith(int balance) {
        Preset(kBalanceKey, balance);
        StartMenu();
        Tap("ShopButton");
    }
    void OpenMissions() {
        Tap("PlayButton");
        Tap("MisionesButton");
    }

    /// Every shown element whose path ends in these names, from the top.
    static std::vector<ElementReport> All(std::string_view path) {
        std::vector<ElementReport> found = Interface().Report();
        // The match is on the end of the path, so "BuyButton" finds the buttons but not their
        // "BuyButton/Text" children. Erasing keeps the order of the rest.
        std::erase_if(found, [&](const ElementReport& each) { return !each.object->Path().ends_with(path); });
        return found;
    }
    static std::vector<std::string> Texts(std::string_view path) {
        std::vector<std::string> texts;
        for (const ElementReport& each : All(path)) texts.push_back(each.text.value_or(""));
        return texts;
    }
    // An element that has no interactable state counts as disabled.
    static std::vector<bool> Enabled(std::string_view path) {
        std::vector<bool> states;
        for (const ElementReport& each : All(path)) states.push_back(each.interactable.value_or(false));
        return states;
    }
    static std::string Message() { return TextOf("ModalPopup/Message"); }

    // The index counts shown elements from zero, and at() throws if there are too few, instead of
    // tapping something else.
    void TapNth(std::string_view path, int index) { driver->Tap(Driver::PointOf(All(path).at(index))); }
    // Goes through both popups, the confirmation and the result, and so leaves the shop free for
    // the next tap.
    void Buy(int row) {
        TapNth("BuyButton", row);
        Tap("AcceptButton");
        Tap("ModalPopup/CloseButton");
    }
    // Moves in four equal parts so that the list sees a drag and not a jump, then lets half a
    // second pass with the pointer still down.
    void DragUp(Vec2 from, float pixels) {
        driver->Press(from);
        for (const float part : {0.25f, 0.5f, 0.75f, 1.0f}) driver->Move(from - Vec2{0, pixels * part});
        Step(0.5);
        driver->Release();
    }
};

TEST_F(Screens, PurchasesAreInTheInventoryAfterARestart) {
    OpenShopWith(1000);
    Tap("OpenInventory");
    EXPECT_EQ(TextOf("InventoryScroll/Viewport/Content/BodyText"), "You have no items");
    Tap("ClosePlayerIcon");

    Buy(0);
    TapNth("BuyButton", 0);
    EXPECT_EQ(Message(), "Buy Radar for 150 brevins?");
    Tap("AcceptButton");
    EXPECT_THAT(Message(), HasSubstr("150"));
    Tap("ModalPopup/CloseButton");
    EXPECT_EQ(Texts("ItemRow/Name").at(0), "Radar x2");
    // Two purchases give four events, as each records two; the last one carries the price paid.
    EXPECT_THAT(Events("shop_purchase"), SizeIs(4));
    EXPECT_EQ(Events("shop_purchase").back()["paid"], 150);

    Tap("TabCosmetics");
    Buy(0);
    // 1000 less two radars at 150 leaves 700, and the first cosmetic takes 250 of that.
    EXPECT_EQ(TextOf("CurrencyValue"), "450");
    EXPECT_THAT(Texts("BuyButton/Text"), ElementsAre("Owned", "Buy", "Buy"));
    EXPECT_THAT(Enabled("BuyButton"), ElementsAre(false, false, false));

    Quit();
    // Starts without presetting a balance or items, so what follows comes from what was saved.
    StartMenu();
    Tap("ProfileButton");
    Tap("TabInventory");
    // The second tap on the open tab must not add the rows again; the exact lists below would show
    // duplicates.
    Tap("TabInventory");
    EXPECT_THAT(Texts("InvRow/Name"), ElementsAre("Radar", "Officer's Cap"));
    EXPECT_THAT(Texts("InvRow/Qty"), ElementsAre("x2", "Owned"));
    EXPECT_FALSE(ShowsText("You have no items"));
    EXPECT_THAT(Locale().Misses(), IsEmpty());
}

TEST_F(Screens, TheDailyBonusPaysOnceAndBringsAnItemWithinReach) {
    OpenShopWith(120);
    // 120 is less than the price of 150, so the tap opens no confirmation.
    TapNth("BuyButton", 0);
    EXPECT_FALSE(IsShown("ModalPopup"));

    Tap("ClaimDailyButton");
    EXPECT_EQ(Message(), "You received 50 brevins!\nDays in a row: 1");
    // 120 and the bonus of 50 make 170, enough for the first item and not for the others.
    EXPECT_THAT(Enabled("BuyButton"), ElementsAre(true, false, false));
    Tap("ClaimDailyButton");
    // Expecting exactly one message also shows that the second popup took the place of the first.
    EXPECT_THAT(Texts("ModalPopup/Message"), ElementsAre(HasSubstr("already claimed")));
    EXPECT_EQ(TextOf("CurrencyValue"), "170");
    EXPECT_THAT(Events("shop_daily_claim"), SizeIs(1));
}

TEST_F(Screens, TheDailyBonusWaitsForRoomAndNamesOnlyWhatArrived) {
    Configure({{"economy.balance_cap", 100}});
    OpenShopWith(100);
    // The purse is already at its cap of 100. The claim pays nothing and is not used up, so it can
    // be repeated below.
    Tap("ClaimDailyButton");
    EXPECT_EQ(Message(), "No brevins received: your purse is full.\nClaim the bonus once you have room.");
    EXPECT_EQ(TextOf("CurrencyValue"), "100");
    Tap("ModalPopup/CloseButton");

    // Leaves 70, which is room for 30. The bonus, worth 50 in the test above, is cut to that, and
    // both the message and the event name the 30.
    Currency().Spend(30, "test", "test");
    Tap("ClaimDailyButton");
    EXPECT_EQ(Message(), "You received 30 brevins!\nDays in a row: 1");
    EXPECT_EQ(TextOf("CurrencyValue"), "100");
    const std::vector<Json> claims = Events("shop_daily_claim");
    ASSERT_THAT(claims, SizeIs(1));
    EXPECT_EQ(claims[0]["amount"], 30);
}

TEST_F(Screens, TheDailyBonusCountsTheMatchesOfTheLocalYesterday) {
    UseDaylightSaving();
    OpenShopWith(0);
    // Of the four matches two fall within yesterday. The first ends a minute before that day
    // begins, and the last half an hour after it is over.
    for (const DateTime end : {DateTime{{2025, 6, 12}, 23, 59}, DateTime{{2025, 6, 13}, 0, 30},
                               DateTime{{2025, 6, 13}, 1, 30}, DateTime{{2025, 6, 14}, 0, 30}}) {
        Stats::StatsBootstrap::Instance()->GetSnapshot().AddFinalMatch(10, 60, WallClock().ToUnixSeconds(end));
    }
    Tap("ClaimDailyButton");
    EXPECT_THAT(Prefs().GetString("economy_daily_bonus_state"), HasSubstr(R"("lastPrevDayGames":2)"));
}

TEST_F(Screens, AConfirmationChargesOnlyWhatCanStillBeBought) {
    OpenShopWith(400);
    TapNth("BuyButton", 0);
    Tap("CancelButton");
    EXPECT_FALSE(IsShown("ModalPopup"));
    EXPECT_EQ(Balance(), 400);

    TapNth("BuyButton", 0);
    // Takes the balance from 400 to 100 while the confirmation is open. Accepting must therefore
    // check the price of 150 again and not rely on the check made when the dialog opened.
    Currency().Spend(300, "test", "test");
    Tap("CloseShopIcon");
    Tap("AcceptButton");
    EXPECT_THAT(Texts("ModalPopup/Message"), ElementsAre("You don't have enough brevins."));
    EXPECT_EQ(Balance(), 100);
    EXPECT_EQ(Inventory().GetQuantity("radar"), 0);
}

TEST_F(Screens, TabsListTheirCategoryHoweverItIsSpelt) {
    // The category is matched in spite of the leading space, the capital and the plural. The item
    // with an empty category turns up under none of the tabs visited, and the one without a name
    // key is listed as "Item".
    Author("Shop", "ShopCatalog", R"({"items": [
        {"id": "a", "category": " Powerups", "locKeyName": "radar_name"}, {"id": "b", "category": "Cosmetics"},
        {"id": "c", "category": ""}]})");
    OpenShopWith(0);
    EXPECT_THAT(Texts("ItemRow/Name"), ElementsAre("Radar"));
    Tap("TabUpgrades");
    EXPECT_TRUE(ShowsText("Nothing for sale"));
    Tap("TabCosmetics");
    // The shop comes back on the tab it was closed on, so the cosmetic is listed without another
    // tap on its tab.
    Tap("CloseShopIcon");
    Tap("ShopButton");
    EXPECT_THAT(Texts("ItemRow/Name"), ElementsAre("Item"));
    EXPECT_FALSE(ShowsText("Nothing for sale"));

    // Taking the catalogue away while the shop is open has to end in a message, both in the tabs
    // and in the inventory.
    Store().catalog = nullptr;
    Tap("TabUpgrades");
    EXPECT_TRUE(ShowsText("Catalog not found"));
    Tap("OpenInventory");
    EXPECT_TRUE(ShowsText("Inventory not available"));
}

TEST_F(Screens, ALongShopListScrollsAndADragBuysNothing) {
    std::vector<std::string> items;
    for (int i = 0; i < 12; ++i) {
        // Prices run from 50 to 600 in steps of 50, so a price identifies its row. The doubled
        // braces are how fmt writes a single one.
        items.push_back(fmt::format(R"({{"id": "i{}", "category": "consumable", "basePrice": {}}})", i, 50 * (i + 1)));
    }
    Author("Shop", "ShopCatalog", fmt::format(R"({{"items": [{}]}})", Join(items, ",")));
    OpenShopWith(5000);
    // The report leaves out rows that are scrolled out of view, so the missing 600 shows that the
    // list is longer than its window.
    EXPECT_THAT(Texts("ItemRow/Price"), testing::Not(testing::Contains("600")));

    // The drag starts on a buy button the player can afford, the case in which a release could be
    // mistaken for a tap.
    DragUp(Driver::PointOf(All("BuyButton").at(6)), 700);
    Step(1);
    EXPECT_FALSE(IsShown("ModalPopup"));
    Tap("BuyButton");
    EXPECT_THAT(Message(), HasSubstr("600"));
}

TEST_F(Screens, AMissionIsClaimedOnceWithCoinsAndAPopupOverThePanel) {
    // Mission "a" names no period and lands under Daily.
    AuthorMissions(R"({"id": "a", "kind": "CorrectDecisions", "target": 10, "reward": 250},
                      {"id": "b", "period": "Monthly", "kind": "CorrectDecisions", "target": 40, "reward": 50})");
    StartMenu();
    Goals().ReportProgress(Missions::MissionKind::CorrectDecisions, 12);
    OpenMissions();
    EXPECT_THAT(Texts("SectionTitle"), ElementsAre("Daily", "Monthly"));
    // Both periods end at the same time of day: the monthly timer is the daily 12 hours plus 16
    // whole days.
    EXPECT_THAT(Texts("SectionTimer"), ElementsAre("12:00:00", "16d 12h 00m"));
    // The 12 reported decisions count for both missions, but the finished one shows no more than
    // its target of 10.
    EXPECT_THAT(Texts("BarLabel"), ElementsAre("10/10", "12/40"));
    EXPECT_THAT(Enabled("ClaimButton"), ElementsAre(true, false));

    TapNth("ClaimButton", 0);
    // The second tap on the same button must not pay again, so the balance stays at one reward.
    TapNth("ClaimButton", 0);
    Step(0.5);
    EXPECT_EQ(Balance(), 250);
    EXPECT_THAT(Enabled("ClaimButton"), ElementsAre(false, false));
    EXPECT_THAT(FindObject("CoinFlyUpEffect")->Children(), SizeIs(5));
    EXPECT_EQ(TextOf("TopDetailText"), "+250 brevins");
    // The last element of the report is the one drawn on top, and it has to belong to the feedback
    // popup.
    EXPECT_TRUE(Interface().Report().back().object->IsInside(FindObject("GameFeedbackTopPanel")));
    Step(2);
    EXPECT_FALSE(FindObject("CoinFlyUpEffect"));
}

TEST_F(Screens, AMissionRewardWaitsForRoomAndNamesOnlyWhatArrived) {
    AuthorMissions(R"({"id": "a", "kind": "CorrectDecisions", "target": 10, "reward": 250})");
    Configure({{"economy.balance_cap", 100}});
    Preset(kBalanceKey, 100);
    StartMenu();
    Goals().ReportProgress(Missions::MissionKind::CorrectDecisions, 10);
    OpenMissions();

    TapNth("ClaimButton", 0);
    Step(0.5);
    EXPECT_EQ(TextOf("TopMainText"), "No brevins received");
    EXPECT_FALSE(ShowsText("+250"));
    EXPECT_FALSE(FindObject("CoinFlyUpEffect"));
    // A claim that could pay nothing leaves the mission claimable.
    EXPECT_THAT(Enabled("ClaimButton"), ElementsAre(true));

    // Leaves 60 of 100, so 40 of the 250 fit. That partial payment does use up the claim.
    Currency().Spend(40, "test", "test");
    TapNth("ClaimButton", 0);
    Step(0.5);
    EXPECT_EQ(TextOf("TopDetailText"), "+40 brevins");
    EXPECT_EQ(Balance(), 100);
    EXPECT_THAT(Enabled("ClaimButton"), ElementsAre(false));
}

TEST_F(Screens, WithoutMissionsThePanelSaysSo) {
    Configure({{"missions.daily.count", 0}, {"missions.weekly.count", 0}, {"missions.monthly.count", 0}});
    StartMenu();
    Goals().ForceRecomputeForTests();
    OpenMissions();
    EXPECT_TRUE(ShowsText("No missions"));
    EXPECT_FALSE(IsShown("SectionTitle"));
}

TEST_F(Screens, StatisticsListTheNewestMatchFirstAndMarkOneBest) {
    // The lists run from oldest to newest and are shorter than the scores on purpose, to see how
    // the gaps are filled.
    Preset("stats.snapshot.v1", R"({"matches": 3, "bestScore": 9, "playtime_s": 90000, "lastScores": [5, 9, 9],
                                    "lastMatchDurations": [3725], "lastMatchTimestamps": [1749774600]})");
    StartMenu();
    Tap("ProfileButton");
    // 90000 seconds are 25 hours; the hours run past 24 and do not turn into days.
    EXPECT_EQ(TextOf("Row_Playtime/Value"), "25:00:00");
    EXPECT_THAT(Texts("ScoreRow/Score"), ElementsAre("9", "9", "5"));
    // The single duration belongs to the oldest score: 3725 seconds are 62 minutes and 5 seconds,
    // with no hours split off. Matches without one show zero.
    EXPECT_THAT(Texts("ScoreRow/Duration"), ElementsAre("00:00", "00:00", "62:05"));
    // The single timestamp belongs to the newest match, and the two missing ones are filled in a
    // minute apart.
    EXPECT_THAT(Texts("ScoreRow/Date"),
                ElementsAre(HasSubstr("12:30 AM"), HasSubstr("11:58 AM"), HasSubstr("11:59 AM")));
    const auto isGold = [](const ElementReport& row) { return row.object->Get<Image>()->color == Palette::kOwnRow; };
    // Two matches share the best score of 9, and the newer one gets the mark.
    EXPECT_THAT(All("ScoreRow"), ElementsAre(testing::Truly(isGold), testing::Not(testing::Truly(isGold)),
                                             testing::Not(testing::Truly(isGold))));
    EXPECT_FALSE(IsShown("ResetStatsButton"));

    const std::vector<std::int64_t> filled = Figures().lastMatchTimestamps;
    Restart();
    // The filled dates were saved: the restart brings back the same three instead of making new
    // ones.
    EXPECT_THAT(Figures().lastMatchTimestamps, testing::AllOf(SizeIs(3), filled));
}

TEST_F(Screens, TheOldestOfTenMatchesIsReachedByScrolling) {
    Preset("stats.snapshot.v1", R"({"lastScores": [1, 2, 3, 4, 5, 6, 7, 8, 9, 10]})");
    StartMenu();
    Tap("ProfileButton");
    // The oldest match is the last row and is still out of view, so the report ends before it.
    EXPECT_NE(Texts("ScoreRow/Score").back(), "1");
    DragUp(Driver::PointOf(All("LastScoresScroll").at(0)), 600);
    Step(1);
    EXPECT_EQ(Texts("ScoreRow/Score").back(), "1");
}

TEST_F(Screens, TheStatisticsDialogRepairsDatesFollowsEventsAndResets) {
    Preset("stats.snapshot.v1", R"({"matches": 2, "lastScores": [1, 2], "lastMatchTimestamps": [5000, -3]})");
    StartMenu();
    UI::StatsModalBuilder::Build(UISetup::FindCanvas())->Show();
    // The invalid -3 is replaced by the date before it plus a minute: 5000 + 60 = 5060.
    EXPECT_THAT(Figures().lastMatchTimestamps, ElementsAre(5000, 5060));
    // The dialog is open already, so the count going from 2 to 3 shows that it follows events by
    // itself.
    Stats::Track(Stats::GameEventNames::MatchStart);
    EXPECT_EQ(TextOf("Row_Matches/Value"), "3");

    Tap("ResetStatsButton");
    EXPECT_EQ(TextOf("Row_Matches/Value"), "0");
    EXPECT_THAT(Texts("ScoreRow/Score"), ElementsAre("-"));
    EXPECT_THAT(Events("stats_reset"), SizeIs(1));
    Restart();
    // Equality with a default snapshot after a restart shows that the reset covered the whole
    // record and was saved.
    EXPECT_EQ(Figures(), Stats::StatsSnapshot());
}

TEST(TimeLeft, IsAsCoarseAsItIsLong) {
    // From a day up the seconds are dropped: 104820 is 86400 + 5 * 3600 + 7 * 60. From an hour up
    // all three parts are shown, and below that minutes and seconds. Zero and negative values take
    // the three-part form instead.
    const std::pair<int, const char*> cases[] = {{104820, "1d 05h 07m"}, {86400, "1d 00h 00m"}, {7384, "02:03:04"},
                                                 {3600, "01:00:00"},     {59, "00:59"},         {0, "00:00:00"},
                                                 {-5, "00:00:00"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(Durations::TimeLeft(seconds), text);
}

} // namespace

} // namespace Quillmere
