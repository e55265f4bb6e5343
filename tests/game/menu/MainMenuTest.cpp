/*
 * Plays through the main menu as a player would: the questions of a first run, the name and its
 * way to the ranking, the panels, the update page, leaving the game and choosing a mode.
 * StartMenu() brings up the menu with the questions still open, while StartAsRegular() leads to a
 * menu at rest with the tutorial done. Stored values, device options and shipped files are set
 * before either call, since the game takes them in as it starts. Results are read from the screen,
 * the preferences, the current scene and the recorded events.
 */
#include "MenuTest.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "game/foundation/modes/GameModeManager.h"
#include "game/foundation/ui/Kit.h"
#include "game/menu/main/MainMenuAutoSetup.h"
#include "game/menu/main/MainMenuController.h"
#include "game/menu/modes/ModeSelectModalBuilder.h"
#include "support/AlteredAssets.h"
#include "support/FakeOnline.h"

namespace Quillmere {
namespace {

using Game::GameMode;
using Game::GameModeManager;

class MainMenu : public MenuTest {
protected:
    // Loads the scene again within the same game, so unlike Restart() it keeps the state and the
    // events of the run.
    void ReturnToMenu() {
        Scenes().Load("MainMenu");
        Step(kSettleSeconds);
    }

    // Needs the name panel to be open and free. It works for refused names too, and then leaves
    // the alert on the screen.
    void SaveName(std::string_view name) {
        Tap("NamePanel/Input");
        driver->Type(name);
        TapAndSettle("SaveButton");
    }

    /// Nothing but the menu's own buttons is in the way.
    static bool IsAtRest() { return CanTap("PlayButton") && CanTap("ExitButton") && CanTap("HighScoresButton"); }

    void ExpectEveryPanelOpensAndCloses() {
        // Leaving the game is the one row closed by a cancel button, so the round never asks the
        // device to quit.
        const struct {
            const char* opener;
            const char* panel;
            const char* closer;
        } panels[] = {{"PlayButton", "ModeSelectModal", "CloseModeSelectIcon"},
                      {"ShopButton", "ShopPanel", "CloseShopIcon"},
                      {"ProfileButton", "PlayerModal", "ClosePlayerIcon"},
                      {"OptionsButton", "OptionsPanel", "CloseOptionsIcon"},
                      {"HighScoresButton", "RankingPanel", "CloseRankingIcon"},
                      {"ExitButton", "ModalPopup", "CancelButton"}};
        for (const auto& [opener, panel, closer] : panels) {
            TapAndSettle(opener);
            EXPECT_TRUE(IsShown(panel)) << panel;
            // Unlike the opening, the closing gets no time to settle: the menu has to be free
            // again right after the tap.
            Tap(closer);
            EXPECT_TRUE(IsAtRest()) << panel;
        }
    }
};

TEST_F(MainMenu, AFrenchDeviceIsAskedForALanguageAndANameOnlyOnce) {
    options.runtime.device.locale = "fr-FR";
    StartMenu();
    // The language question lies over the name panel, so the name cannot be saved until a language
    // is chosen. The panel below then already has to speak that language.
    EXPECT_FALSE(CanTap("SaveButton"));
    Tap("ES_Button");
    EXPECT_EQ(TextOf("NamePanel/Title"), "TU NOMBRE");
    SaveName("Zoë");
    EXPECT_TRUE(IsAtRest());
    EXPECT_EQ(TextOf("PlayButton/Text"), "JUGAR");
    EXPECT_TRUE(Recorded("settings_language_selected_first_run", {{"lang", "es-ES"}}));
    // Zoë counts as 3, although it takes 4 bytes in UTF-8.
    EXPECT_TRUE(Recorded("name_change_saved", {{"name_len", 3}, {"remote_updated", true}}));

    // Both ways back are tried, within the run and after a restart, and neither may ask again.
    ReturnToMenu();
    EXPECT_TRUE(IsAtRest());
    EXPECT_EQ(Events("settings_language_selector_shown").size(), 1U);

    Restart();
    EXPECT_TRUE(IsAtRest());
    EXPECT_EQ(TextOf("PlayButton/Text"), "JUGAR");
}

TEST_F(MainMenu, AGuessedLanguageIsAskedForAgainUntilThePlayerAnswers) {
    for (const char* device : {"es-MX", "fr-FR"}) {
        SCOPED_TRACE(device);
        // Clears the answer of the round before, which would otherwise keep the selector away.
        Preset("language", "");
        options.runtime.device.locale = device;
        StartMenu();
        EXPECT_TRUE(IsShown("LanguageSelectorPanel"));
        // The selector was shown but not answered. The guess must not have been stored meanwhile,
        // or the question would not return.
        Restart();
        Step(kSettleSeconds);
        EXPECT_TRUE(IsShown("LanguageSelectorPanel"));
        EXPECT_EQ(Prefs().GetString("language"), "");
        Tap("EN_Button");
        EXPECT_EQ(Prefs().GetString("language"), "en-US");
    }
}

TEST_F(MainMenu, AnEnglishDeviceIsOnlyAskedForANameAndMayDecline) {
    StartMenu();
    EXPECT_FALSE(IsShown("LanguageSelectorPanel"));
    EXPECT_TRUE(Recorded("decision", {{"context", "name_change"}, {"reason", "first_time"}}));
    // Closing the panel without a name counts as an answer, and the menu is free at once.
    Tap("CloseNamePanelIcon");
    EXPECT_TRUE(IsAtRest());
}

TEST_F(MainMenu, ANameThatTheRankingWouldRefuseIsRefusedLikeABlankOne) {
    const std::string longest(50, 'W');
    // Fifty characters is the limit, so 51 is the first length refused. Blanks alone count as
    // empty and not as containing a space, and a tab counts as a space.
    const std::pair<std::string, std::string> cases[] = {
        {"", "empty"},
        {"   ", "empty"},
        {"Ana Paz", "contains_space"},
        {"a\tb", "contains_space"},
        {longest + "W", "too_long"},
        {std::string(80, 'W'), "too_long"},
        {std::string(10000, 'W'), "too_long"},
        {"Zoë" + longest, "too_long"},
    };
    for (const auto& [name, reason] : cases) {
        SCOPED_TRACE(name);
        StartMenu();
        SaveName(name);
        EXPECT_EQ(TextOf("AlertModal/Text"), "Invalid name");
        // The length is counted in UTF-16 units over all that was typed: 10000 is reported as
        // 10000, so the field must not cut the text first.
        EXPECT_TRUE(Recorded("name_change_invalid", {{"reason", reason}, {"len", Utf16Length(name)}}));
        EXPECT_FALSE(Prefs().Has("player_name"));
        Tap("OkButton");
        // After the alert the name panel is still there for another try.
        EXPECT_TRUE(CanTap("SaveButton"));
    }
}

TEST_F(MainMenu, ANameIsStoredAsTypedAndReachesTheProfile) {
    // The first name has 3 + 47 = 50 characters and just fits, although it takes 51 bytes in
    // UTF-8. The byte FF is not valid UTF-8 and is stored as the replacement character.
    const std::pair<std::string, std::string> cases[] = {
        {"Zoë" + std::string(47, 'x'), "Zoë" + std::string(47, 'x')}, {"🚗#1", "🚗#1"}, {"a\xFF", "a\uFFFD"}};
    for (const auto& [typed, stored] : cases) {
        // Forgets the name of the round before, so that the panel asks again.
        Preset("player_name", "");
        StartMenu();
        SaveName(typed);
        EXPECT_EQ(Prefs().GetString("player_name"), stored);
        EXPECT_TRUE(Recorded("name_change_saved", {{"remote_updated", true}}));
        EXPECT_TRUE(IsAtRest());
    }
}

TEST_F(MainMenu, ANameThatCannotReachTheRankingIsKeptAndThePlayerIsTold) {
    const auto online = FakeOnline::Install(options.online);
    online->Fail("UpdatePlayerName", "network");
    StartMenu();
    SaveName("Ana");
    EXPECT_EQ(Prefs().GetString("player_name"), "Ana");
    // Saving on the device does not depend on the ranking: the event still says saved, and the
    // flag and the alert tell that the ranking did not get the name.
    EXPECT_TRUE(Recorded("name_change_saved", {{"remote_updated", false}}));
    EXPECT_TRUE(ShowsText("ranking"));
    Tap("OkButton");
    EXPECT_TRUE(IsAtRest());
}

TEST_F(MainMenu, AStoredNameThatTheRankingRefusesStillCountsOnTheDevice) {
    // Breaks two rules of the name panel, with a tab and 82 characters. As it is already stored,
    // the menu does not ask for a name, and the ranking's name field shows it uncut.
    const std::string stored = "a\t" + std::string(80, 'W');
    Preset("player_name", stored);
    StartMenu();
    EXPECT_TRUE(IsAtRest());
    Tap("HighScoresButton");
    Tap("ChangeNameButton");
    EXPECT_EQ(TextOf("Text Area/Text"), stored);
}

TEST_F(MainMenu, TheEnterKeySavesTheName) {
    StartMenu();
    Tap("NamePanel/Input");
    driver->Type("Ana");
    // Sends the submit edit in place of a tap on the save button; the name has to be stored and
    // the panel closed just the same.
    Input().QueueTextEdit({.kind = TextEdit::Kind::Submit});
    Step(kSettleSeconds);
    EXPECT_EQ(Prefs().GetString("player_name"), "Ana");
    EXPECT_TRUE(IsAtRest());
}

TEST_F(MainMenu, EveryPanelOpensAndClosesInBothLanguages) {
    for (const char* language : {"es-ES", "en-US"}) {
        Preset("language", language);
        StartAsRegular();
        ExpectEveryPanelOpensAndCloses();
        EXPECT_THAT(Locale().Misses(), testing::IsEmpty());
        EXPECT_FALSE(Device().IsQuitRequested());
    }
}

TEST_F(MainMenu, OnlyASecureUpdatePageIsOpened) {
    std::vector<std::string> opened;
    // Notes the address and then reports success: the comma operator makes true the value
    // returned.
    options.runtime.device.openUrl = [&](const std::string& url) { return opened.push_back(url), true; };
    StartAsRegular();
    Tap("OptionsButton");
    Tap("CheckUpdatesButton");
    for (const char* url : {"", "http://quillmere.example/", "file:///etc/passwd"}) {
        // Changed on the live controller while the panel is open, so the address has to be checked
        // at the tap and not just when the menu is built.
        Find<MainMenuController>()->updatesUrl = url;
        Tap("CheckUpdatesButton");
    }
    EXPECT_THAT(opened, testing::ElementsAre("https://quillmere.example/quillmere/"));
}

TEST_F(MainMenu, TheUpdateButtonOpensThePageThatTheGameShipsWith) {
    const TemporaryFolder shipped;
    // Placed before the other folders, so that this update page is the one found.
    options.runtime.extraAssetFolders.insert(options.runtime.extraAssetFolders.begin(), shipped.Path());
    ASSERT_TRUE(CreateFolder(shipped.Path() + "/data/Config"));
    std::vector<std::string> opened;
    options.runtime.device.openUrl = [&](const std::string& url) { return opened.push_back(url), true; };
    for (const char* url : {"https://updates.example.org/quillmere/", ""}) {
        SCOPED_TRACE(url);
        ASSERT_TRUE(
            WriteFileAtomically(shipped.Path() + "/data/Config/UpdatePage.json", Json::Object({{"url", url}}).Dump()));
        StartAsRegular();
        Tap("OptionsButton");
        Tap("CheckUpdatesButton");
        // `*url != 0` is true for a non-empty address. An empty one is a valid way to ship without
        // a page: the tap does nothing, and neither a warning nor an error is logged.
        EXPECT_EQ(Recorded("decision", {{"action", "check_updates"}}), *url != 0);
        for (const LogLevel level : {LogLevel::Warning, LogLevel::Error})
            EXPECT_THAT(TakeLog(level), testing::IsEmpty());
    }
    EXPECT_THAT(opened, testing::ElementsAre("https://updates.example.org/quillmere/"));
}

TEST_F(MainMenu, AShippedUpdatePageWithoutASecureAddressIsToldOnceAndLeavesTheMenuWhole) {
    // In order: a trailing comma, a number for the address, no file, an empty file, no key, a key
    // in the wrong case, a list, and an address that is not https.
    const std::optional<std::string_view> files[] = {
        R"({"url": "https://quillmere.example/quillmere/",})",
        R"({"url": 5})",
        std::nullopt,
        "",
        "{}",
        R"({"URL": "https://quillmere.example/quillmere/"})",
        R"(["https://quillmere.example/quillmere/"])",
        R"({"url": "http://quillmere.example/quillmere/"})",
    };
    AlteredAssets shipped;
    shipped.ShipWith(options);
    std::vector<std::string> opened;
    options.runtime.device.openUrl = [&](const std::string& url) { return opened.push_back(url), true; };
    for (int run = 0; const auto& file : files) {
        SCOPED_TRACE(file.value_or("no file"));
        shipped.Put(UpdatePage::kFile, file);
        // Alternates the languages, so that the eight files are split evenly between them.
        Preset("language", run++ % 2 == 0 ? "en-US" : "es-ES");
        StartAsRegular();
        ExpectEveryPanelOpensAndCloses();
        Tap("OptionsButton");
        Tap("CheckUpdatesButton");
        EXPECT_FALSE(Recorded("decision", {{"action", "check_updates"}}));
        // Exactly one error, naming the file, even though the options were opened twice and the
        // button was tapped.
        EXPECT_THAT(TakeLog(LogLevel::Error), testing::ElementsAre(testing::HasSubstr(UpdatePage::kFile)));
    }
    EXPECT_THAT(opened, testing::IsEmpty());
}

TEST_F(MainMenu, ExitAsksAndThenQuits) {
    StartAsRegular();
    Tap("ExitButton");
    EXPECT_FALSE(Device().IsQuitRequested());
    Tap("AcceptButton");
    EXPECT_TRUE(Device().IsQuitRequested());
    EXPECT_TRUE(Recorded("decision", {{"action", "exit_confirmed"}}));
}

TEST_F(MainMenu, PlayStartsTheTutorialUntilItIsCompleted) {
    // With a name but no completed tutorial, Play goes straight to the game without showing the
    // modes.
    Preset("player_name", "Marta");
    StartMenu();
    Tap("PlayButton");
    EXPECT_EQ(Scenes().CurrentName(), "SampleScene");
    EXPECT_TRUE(Recorded("decision", {{"action", "play"}, {"mode", "Tutorial"}}));
}

TEST_F(MainMenu, EachModeButtonStartsItsModeOnce) {
    for (const auto& [button, mode] : {std::pair{"ArcadeButton", GameMode::Arcade},
                                       {"ZenButton", GameMode::Zen},
                                       {"TutorialButton", GameMode::Tutorial}}) {
        StartAsRegular();
        // Opens the modes twice before choosing. If each opening connected the buttons again, the
        // choice would be recorded more than once.
        for (const char* path : {"PlayButton", "CloseModeSelectIcon", "PlayButton", button}) Tap(path);
        EXPECT_EQ(Scenes().CurrentName(), "SampleScene");
        EXPECT_EQ(GameModeManager::Instance()->CurrentMode(), mode);
        ASSERT_EQ(Events("decision").size(), 1U);
        EXPECT_TRUE(Recorded("decision", {{"action", "play"}, {"mode", PublicName(mode)}}));
    }
}

TEST_F(MainMenu, ModesThatCannotStartSayWhy) {
    StartAsRegular();
    Tap("PlayButton");
    for (const char* button : {"NivelesButton", "RetosButton"}) {
        Tap(button);
        EXPECT_EQ(TextOf("AlertModal/Text"), "Coming soon");
        Tap("OkButton");
    }
    // Taken away while the modes are open, so the tap itself has to look at the tutorial's state.
    // The player gets a message and stays in the menu.
    Prefs().Delete("tutorial_completed");
    Tap("ZenButton");
    EXPECT_TRUE(ShowsText("Complete the tutorial"));
    EXPECT_TRUE(
        Recorded("decision", {{"action", "play_attempt"}, {"mode", "No Rush"}, {"result", "blocked_tutorial"}}));
    EXPECT_EQ(Scenes().CurrentName(), "MainMenu");
}

TEST_F(MainMenu, OpeningTheModesUndoesTheTutorialFirstState) {
    namespace Modes = UI::Menu::ModeSelectModalBuilder;
    StartAsRegular();
    const auto modal = Modes::Build(Find<Canvas>());
    // Puts the modal into the state for a first run, in which Arcade is locked while the tutorial
    // and the missions stay open.
    Modes::ApplyFirstTimeState(modal);
    EXPECT_FALSE(modal.arcadeBtn->interactable);
    EXPECT_TRUE(modal.tutorialBtn->interactable && modal.missionsBtn->interactable);
    Tap("PlayButton");
    // Play shows the very modal built above, not a second one, and has to unlock Arcade again.
    EXPECT_TRUE(modal.panel->IsActive() && modal.arcadeBtn->interactable);
}

TEST_F(MainMenu, AnAuthoredCanvasGetsOnlyTheBackground) {
    Start();
    const auto canvas = Ui::ScreenCanvas("Authored", 0);
    // Content already on the canvas marks it as authored. The setup then adds the background as
    // first child, in front of the label in the list, and creates no controller.
    Ui::Label(canvas, "Greeting", "Hola");
    CreateObjectWith<MainMenuAutoSetup>();
    ASSERT_EQ(canvas.Object().Children().size(), 2U);
    EXPECT_EQ(canvas.Object().Children().front()->Name(), "BG");
    EXPECT_FALSE(Find<MainMenuController>());
}

TEST_F(MainMenu, ALateDebugOverlayIsStillHidden) {
    StartAsRegular();
    // Created when the menu is already running, so a single search at the start would miss it.
    const auto overlay = SceneObject::Create("Debug Canvas");
    Step(0.5);
    EXPECT_FALSE(overlay->IsActive());
}

} // namespace
} // namespace Quillmere
