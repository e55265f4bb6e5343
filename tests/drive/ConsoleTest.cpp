/*
 * Plays the game through text commands and checks the JSON replies. One test joins the replies of
 * a fixed script into a transcript and compares runs with equal and different seeds; the other
 * sends commands that must fail and then steps once more.
 */
#include "drive/Console.h"
#include "support/GameTest.h"

namespace Quillmere {
namespace {

using Console = GameTest;

std::string Transcript(std::uint64_t seed) {
    Driver driver(
        {.runtime = {.firstScene = "SampleScene", .seed = seed, .startUnixSeconds = 1749902400}, .mode = "Arcade"});
    std::string replies;
    for (const char* command :
         {"step 15", "tap 540 1400", "ui", "tap PassButton", "step 40", "state", "events", "log", "prefs"}) {
        replies += RunConsoleCommand(driver, command).Dump() + "\n";
    }
    return replies;
}

TEST(Driver, TheSameSeedAndCommandsGiveTheSameReplies) {
    const std::string first = Transcript(5);
    EXPECT_EQ(Transcript(5), first);
    EXPECT_NE(Transcript(6), first);
}

TEST_F(Console, ABadCommandIsAnsweredAndTheGameGoesOn) {
    Start();
    for (const char* command : {"", "fly", "step", "step -1", "step nan", "tap Nowhere", "press 1", "focus maybe",
                                "call No.Such", "shot /no/such/folder/x.png"}) {
        const Json reply = RunConsoleCommand(*driver, command);
        EXPECT_EQ(reply["ok"], Json(false)) << command;
        EXPECT_TRUE(reply["error"].IsText()) << command;
    }
    // The exact object shows that a successful step carries no error field, and that ten failures
    // in a row left the driver able to run.
    EXPECT_EQ(RunConsoleCommand(*driver, "step 0.1"), Json::Object({{"ok", true}}));
}

} // namespace
} // namespace Quillmere
