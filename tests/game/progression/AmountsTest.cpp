/*
 * Checks how payouts are worded, singular against plural, in English and in Spanish. Each case
 * presets the balance to the cap less the amount wanted, then sets off a payout larger than that,
 * so that the credit is cut to exactly 1 or 2 brevins. The text is then read from the popup, toast
 * or game over line that a player would see. A single table drives all of it through member
 * pointers, with a new data folder and a new start for each pair of case and language.
 */
#include <array>

#include "game/play/inspection/ReputationManager.h"
#include "game/progression/ProgressionTest.h"
#include "game/progression/economy/HourlyRewardTracker.h"

namespace Quillmere {

namespace {

/// Brings up each place that writes an amount of brevins, paying exactly the amount that it is to write: the cap leaves
/// room for that much and no more.
class Amounts : public Progression {
public:
    static constexpr int kCap = 1000;

    // Both rewards are far above the 1 or 2 brevins that the cases leave room for, so the cap
    // alone decides what is paid.
    Amounts() {
        Configure({{"economy.balance_cap", kCap}, {"economy.match.streak_reward_per_streak", 7}});
        AuthorMissions(R"({"id": "a", "kind": "CorrectDecisions", "target": 1, "reward": 250})");
    }

    std::string DailyBonus(int amount) {
        StartMenuWithRoomFor(amount);
        Tap("ShopButton");
        Tap("ClaimDailyButton");
        return TextOf("ModalPopup/Message");
    }

    // The progress is reported before the screen is opened, so the mission is already claimable
    // when its button is tapped.
    std::string MissionReward(int amount) {
        StartMenuWithRoomFor(amount);
        Goals().ReportProgress(Missions::MissionKind::CorrectDecisions, 1);
        Tap("PlayButton");
        Tap("MisionesButton");
        Tap("ClaimButton");
        Step(0.5);
        return TextOf("TopDetailText");
    }

    // Three whole hours are worth more than the room left: at 10 an hour they would pay 30, and
    // the cap cuts this to the amount.
    std::string HoursAtGameOver(int amount) {
        StartMatchWithRoomFor(amount);
        Economy::HourlyRewardTracker::Instance()->AddGameMinutes(180);
        return GameOverLine("GameOverCurrencyMatch");
    }

    // Five correct decisions in a row complete one streak, worth 7 before the cut. No game minutes
    // are added here, so that the hours do not use up the room first.
    std::string StreaksAtGameOver(int amount) {
        StartMatchWithRoomFor(amount);
        for (int i = 0; i < 5; ++i) ReputationManager::Instance()->ReportCorrectDecision();
        return GameOverLine("GameOverCurrencyStreak");
    }

    // Needs its own presets, because the menu helper marks the tutorial as completed. The reward
    // is read from the title only after the first popup has been continued.
    std::string TutorialReward(int amount) {
        Preset(kBalanceKey, kCap - amount);
        Preset("tutorial_completed", 0);
        options.mode = "Tutorial";
        Start("SampleScene");
        Step(1);
        LoseReputation();
        EXPECT_TRUE(StepUntil([] { return IsShown("TutorialPopup/ContinueButton"); }, 10));
        Tap("TutorialPopup/ContinueButton");
        EXPECT_TRUE(StepUntil([] { return IsShown("TutorialPopup/ContinueButton"); }, 10));
        return TextOf("TutorialPopup/Title");
    }

private:
    void StartMenuWithRoomFor(int amount) {
        Preset(kBalanceKey, kCap - amount);
        Preset("player_name", "Marta");
        Preset("tutorial_completed", 1);
        Start("MainMenu");
        Step(0.3);
    }
    void StartMatchWithRoomFor(int amount) {
        Preset(kBalanceKey, kCap - amount);
        StartQuietMatch();
    }
    std::string GameOverLine(std::string_view path) {
        LoseReputation();
        EXPECT_TRUE(StepUntil([] { return IsShown("GameOverPanel"); }, 40));
        return TextOf(path);
    }
};

} // namespace

TEST_F(Amounts, OneBrevinIsWrittenInTheSingularWhereverAnAmountIsWritten) {
    const struct {
        const char* place;
        std::string (Amounts::*bringUp)(int);
        int amount;
        std::array<std::string_view, 2> texts; // in English, then in Spanish
    } cases[] = {
        {"daily bonus",
         &Amounts::DailyBonus,
         1,
         {"You received 1 brevin!\nDays in a row: 1", "¡Has recibido 1 brevin!\nDías seguidos: 1"}},
        {"daily bonus",
         &Amounts::DailyBonus,
         2,
         {"You received 2 brevins!\nDays in a row: 1", "¡Has recibido 2 brevins!\nDías seguidos: 1"}},
        {"mission reward", &Amounts::MissionReward, 1, {"+1 brevin", "+1 brevin"}},
        {"mission reward", &Amounts::MissionReward, 2, {"+2 brevins", "+2 brevins"}},
        {"hours at game over", &Amounts::HoursAtGameOver, 1, {"+1 brevin for the match", "+1 brevin por partida"}},
        {"hours at game over", &Amounts::HoursAtGameOver, 2, {"+2 brevins for the match", "+2 brevins por partida"}},
        {"streaks at game over", &Amounts::StreaksAtGameOver, 1, {"+1 brevin for streaks", "+1 brevin por rachas"}},
        {"streaks at game over", &Amounts::StreaksAtGameOver, 2, {"+2 brevins for streaks", "+2 brevins por rachas"}},
        {"tutorial reward", &Amounts::TutorialReward, 1, {"+1 Brevin", "+1 Brevin"}},
        {"tutorial reward", &Amounts::TutorialReward, 2, {"+2 Brevins", "+2 Brevins"}},
    };
    for (const auto& [place, bringUp, amount, texts] : cases) {
        // Naming std::pair in the first element fixes the type of the list, so the second can be
        // plain braces.
        for (const auto& [language, text] : {std::pair{"en-US", texts[0]}, {"es-ES", texts[1]}}) {
            SCOPED_TRACE(fmt::format("{} of {} in {}", place, amount, language));
            // Without a new folder, the day's claim and the balance of one case would carry over
            // into the next.
            const TemporaryFolder freshData;
            options.runtime.dataFolder = freshData.Path();
            Preset("language", language);
            EXPECT_EQ((this->*bringUp)(amount), text);
            // The game ends here, while its data folder still exists: the folder goes at the end
            // of this scope.
            Quit();
        }
    }
}

} // namespace Quillmere
