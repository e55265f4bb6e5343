/*
 * Opens the high score panel by taps from the main menu, or builds its view bare, and compares
 * what it shows with what the leaderboard answered. Rows and Footer turn the panel into plain
 * strings, so that one comparison covers order, text and highlight. ScriptedRanking puts a fake
 * online service underneath, whose scores, failures and delays a test sets before the opening that
 * is to meet them. Reopen starts the next round with an empty event list.
 */
#include "MenuTest.h"
#include "engine/scene/Scenes.h"
#include "game/foundation/leaderboard/LeaderboardManager.h"
#include "game/foundation/ui/Kit.h"
#include "game/foundation/ui/PartAt.h"
#include "game/menu/ranking/RankingUIManager.h"
#include "game/play/MatchState.h"
#include "game/play/inspection/ScoreManager.h"
#include "support/FakeOnline.h"

namespace Quillmere {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Ranking : public MenuTest {
protected:
    /// "position name score" for each row, with a star on a highlighted one.
    static std::vector<std::string> Rows() {
        std::vector<std::string> rows;
        // Reads the children of the list itself, so rows left over from an earlier load would
        // appear here as extras.
        for (SceneObject* row : Find<RankingUIManager>()->content->Object().Children()) {
            const auto cell = [&](const char* name) { return PartAt<Text>(row, name)->GetText(); };
            rows.push_back(fmt::format("{} {} {}{}", cell("RankText"), cell("NameText"), cell("ScoreText"),
                                       row->Get<Image>()->color == Palette::kOwnRow ? "*" : ""));
        }
        return rows;
    }

    static std::string Footer() { return TextOf("MyPositionValue") + " " + TextOf("MyScoreValue"); }

    // Clearing the events between closing and opening makes a later Recorded check speak of this
    // opening alone.
    void Reopen() {
        Tap("CloseRankingIcon");
        driver->events.clear();
        TapAndSettle("HighScoresButton");
    }
};

TEST_F(Ranking, ASubmittedScoreShowsHighlightedAndFollowsANewName) {
    StartAsRegular();
    LeaderboardManager::Instance()->SubmitScoreAsync(340);
    TapAndSettle("HighScoresButton");
    EXPECT_THAT(Rows(), ElementsAre("1 Marta 340*"));
    EXPECT_EQ(Footer(), "1 340");
    EXPECT_FALSE(IsShown("EmptyNotice"));

    Tap("ChangeNameButton");
    EXPECT_EQ(TextOf("Text Area/Text"), "Marta");
    TapAndSettle("CloseNamePanelIcon");
    EXPECT_TRUE(CanTap("CloseRankingIcon"));
    // Still the one request of the first opening: leaving the name panel without saving does not
    // load the board again.
    EXPECT_EQ(Events("leaderboard_get_top").size(), 1U);

    Tap("ChangeNameButton");
    Tap("NamePanel/Input");
    // Typing adds to the name already in the field, so "Marta" and "Paz" give "MartaPaz".
    driver->Type("Paz");
    TapAndSettle("SaveButton");
    EXPECT_TRUE(CanTap("CloseRankingIcon"));
    EXPECT_THAT(Rows(), ElementsAre("1 MartaPaz 340*"));
}

TEST_F(Ranking, AFinishedMatchIsOnTheBoardBackInTheMenu) {
    StartAsRegular();
    Tap("PlayButton");
    TapAndSettle("ArcadeButton");
    ScoreManager::Award(120);
    ASSERT_TRUE(StepUntil(MatchState::IsOver, 600));
    Step(2);
    TapAndSettle("GameOverMainMenuButton");
    TapAndSettle("HighScoresButton");
    EXPECT_THAT(Rows(), ElementsAre("1 Marta 120*"));

    // Goes on into a second match, which shows that the menu still works after the panel was used
    // and closed.
    for (const char* path : {"CloseRankingIcon", "PlayButton", "ZenButton"}) Tap(path);
    EXPECT_EQ(Scenes().CurrentName(), "SampleScene");
}

TEST_F(Ranking, TheViewBuildsThePartsThatItsPanelLacks) {
    Start();
    const auto view =
        Ui::Panel(Ui::ScreenCanvas("Canvas", 0), "Bare", Colors::kBlack).Stretch().With<RankingUIManager>();
    // The second argument is the player's own id: it matches Bo's entry and gives that row its
    // star. The footer is not derived from the rows and stays at dashes.
    view->Populate({{1, "Ana", 90, "a"}, {2, "Bo", 80, "b"}}, "b");
    Step();
    EXPECT_THAT(Rows(), ElementsAre("1 Ana 90", "2 Bo 80*"));
    EXPECT_EQ(TextOf("HeaderScore"), "Points");
    EXPECT_EQ(Footer(), "- -");
    EXPECT_TRUE(CanTap("ChangeNameButton"));
}

class ScriptedRanking : public Ranking {
protected:
    void Open() {
        StartAsRegular();
        TapAndSettle("HighScoresButton");
    }

    // Installed while the fixture is constructed, so before a test body can start the game. The
    // shared pointer lets a test change the answers while the game is running.
    std::shared_ptr<FakeOnline::Script> online = FakeOnline::Install(options.online);
};

TEST_F(ScriptedRanking, RowsAreNumberedAsTheyComeAndNamesLoseTheirTag) {
    // The fields are id, name, rank and score. Row numbers come from the order of arrival, not
    // from the ranks 0 and 7. A name loses its last "#" part with the spaces before it, so "
    // A#B#7" keeps " A#B" and "#12" becomes empty. With no name at all the id stands in, giving
    // "Xy".
    online->top = {{"a", "Kite#4821", 0, 90},
                   {"me", "Kite #12", 7, 80},
                   {"c", "#12", 7, 70},
                   {"d", " A#B#7", 7, 60},
                   {"Xy#9", "", 7, 50}};
    online->own = online->top[1];
    Open();
    EXPECT_THAT(Rows(), ElementsAre("1 Kite 90", "2 Kite 80*", "3  70", "4  A#B 60", "5 Xy 50"));
    // Ranks count from zero, so the player's 7 is shown and recorded as 8.
    EXPECT_EQ(Footer(), "8 80");
    EXPECT_TRUE(Recorded("leaderboard_refresh", {{"phase", "success"}, {"count", 5}, {"my_rank", 8}}));
}

TEST_F(ScriptedRanking, AHostileNameStaysOnOneLineInsideItsColumn) {
    // Covers a name far too wide, line breaks, bytes that are not valid UTF-8, and markup that
    // would enlarge the text if it were obeyed. The score is the largest 32-bit integer.
    for (const std::string& name : {std::string(10000, 'W'), std::string("a\nb\r\nc\nd"), std::string("\xFF\xFE🚗🚗"),
                                    std::string("<size=400>many words in one name</size>")}) {
        online->top.push_back({"a", name, 0, 2147483647});
    }
    Open();
    int cells = 0;
    for (const ElementReport& element : Interface().Report()) {
        if (!element.text || element.object->Parent()->Name() != "Row") continue;
        ++cells;
        // The drawn ink may exceed the cell slightly, because the cell's size is widened by 2 in
        // both directions before the comparison.
        const Rect room = Rect::Around(element.rect.Centre(), element.rect.Size() + Vec2{2, 2});
        EXPECT_TRUE(room.Contains(element.ink.min) && room.Contains(element.ink.max)) << element.text->substr(0, 20);
    }
    // Four rows of three cells; without this count the loop would also pass if it had found no
    // cells.
    EXPECT_EQ(cells, 12);
}

TEST_F(ScriptedRanking, EachOutcomeShowsItsOwnMessageWhateverCameBefore) {
    // Both calls have to fail with NotFound here; the plain failures further down lead to the
    // connection message instead.
    for (const char* call : {"GetTopScores", "GetPlayerScore"})
        online->Fail(call, "Leaderboard config could not be found", OnlineError::Kind::NotFound);
    Open();
    EXPECT_EQ(TextOf("OfflineOverlay/Text"), "The leaderboard could not be loaded");
    EXPECT_TRUE(Recorded("leaderboard_refresh", {{"phase", "fail"}, {"reason", "config_not_found"}}));

    for (const char* call : {"GetTopScores", "GetPlayerScore"}) online->Fail(call, "network");
    Reopen();
    EXPECT_EQ(TextOf("OfflineOverlay/Text"), "No Internet connection");
    EXPECT_TRUE(Recorded("leaderboard_refresh", {{"phase", "fail"}, {"reason", "no_data"}}));

    // With the failures gone and no scores scripted, the load succeeds with nothing in it, which
    // must clear the overlay of the previous round.
    online->failures.clear();
    Reopen();
    EXPECT_FALSE(IsShown("OfflineOverlay") || IsShown("LoadingOverlay"));
    EXPECT_THAT(Rows(), IsEmpty());
    EXPECT_TRUE(IsShown("EmptyNotice"));
    EXPECT_EQ(Footer(), "- -");
    EXPECT_TRUE(Recorded("leaderboard_refresh", {{"phase", "success"}, {"count", 0}, {"has_my_entry", false}}));
}

TEST_F(ScriptedRanking, TheLoadingDotsRunOnRealTimeInTheCurrentLanguage) {
    online->delaySeconds["GetTopScores"] = 10;
    Open();
    // A time scale of zero stops game time, so dots that still advance must be running on real
    // time.
    Clock().SetTimeScale(0);
    Locale().Select("es-ES");
    Reopen();
    // Half a second passes between readings; the fifth equals the first because the dots start
    // over after three.
    for (const char* text : {"Cargando", "Cargando.", "Cargando..", "Cargando...", "Cargando"}) {
        EXPECT_EQ(TextOf("LoadingOverlay/Text"), text);
        Step(0.5);
    }
}

TEST_F(ScriptedRanking, ReopeningWhileItLoadsLeavesOneSetOfRows) {
    online->top = {{"a", "Ana", 0, 90}};
    online->delaySeconds["GetTopScores"] = 2;
    Open();
    Reopen();
    Reopen();
    // Three seconds outlast the two-second delay, so late answers to the earlier openings have had
    // their chance to add rows.
    Step(3);
    EXPECT_THAT(Rows(), ElementsAre("1 Ana 90"));
    EXPECT_FALSE(IsShown("LoadingOverlay"));
    driver->events.clear();
    Tap("CloseRankingIcon");
    // One tap gives one event; handlers piled up by the reopenings would give more.
    EXPECT_EQ(Events("decision").size(), 1U);
}

TEST_F(ScriptedRanking, PendingWorkEndsWithTheMenu) {
    online->delaySeconds["GetTopScores"] = 2;
    Open();
    online->delaySeconds["UpdatePlayerName"] = 2;
    Tap("ChangeNameButton");
    Tap("SaveButton");
    // Replaces the menu while both the score request and the name change are still waiting for
    // their answers.
    Scenes().Load("MainMenu");
    Step(5);
    // A language change after the delays have run out reaches whatever still listens, including
    // leftovers of the old menu.
    Locale().Select("es-ES");
    EXPECT_EQ(Events("leaderboard_refresh").size(), 1U);
    EXPECT_THAT(Events("name_change_saved"), IsEmpty());
    EXPECT_TRUE(CanTap("PlayButton"));
}

} // namespace
} // namespace Quillmere
