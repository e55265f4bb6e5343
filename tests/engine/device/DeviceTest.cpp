#include <gmock/gmock.h>

#include "engine/audio/Audio.h"
#include "engine/locale/Locale.h"
#include "support/GameTest.h"

namespace Quillmere {
namespace {

using testing::ElementsAre;
using Devices = EngineTest;

// All four phases are queued before the first frame, yet each must be seen in one frame. Six
// frames leave room to spare, so a phase reported twice would fail as well.
TEST_F(Devices, ATapWithinOneFrameStillBeginsAndEndsInFramesOfItsOwn) {
    Start();
    for (const auto phase : {Touch::Phase::Began, Touch::Phase::Ended, Touch::Phase::Began, Touch::Phase::Ended}) {
        Input().QueueTouch({1, phase, {5, 5}});
    }
    std::vector<Touch::Phase> seen;
    for (int frame = 0; frame < 6; ++frame) {
        Step();
        for (const Touch& touch : Input().Touches()) seen.push_back(touch.phase);
    }
    EXPECT_THAT(seen, ElementsAre(Touch::Phase::Began, Touch::Phase::Ended, Touch::Phase::Began, Touch::Phase::Ended));
}

TEST_F(Devices, LosingFocusCancelsATouch) {
    Start();
    driver->Press({5, 5});
    driver->SetFocus(false);
    EXPECT_EQ(Input().Touches().at(0).phase, Touch::Phase::Cancelled);
}

TEST_F(Devices, LocalTimeFollowsTheRunAcrossAClockChange) {
    // Summer time begins at 01:00 UTC on this day. One second earlier the offset is 3600, giving
    // 01:59:59; one second later it is 7200, giving 03:00:00.
    const std::int64_t change = DateTime{{2025, 3, 30}, 1}.ToSeconds();
    options.runtime.timeZone = [=](std::int64_t time) { return time < change ? 3600 : 7200; };
    options.runtime.startUnixSeconds = change - 1;
    Start();
    EXPECT_EQ(WallClock().LocalNow().Format("HH:mm:ss"), "01:59:59");
    Step(1);
    EXPECT_EQ(WallClock().LocalNow().Format("HH:mm:ss"), "03:00:00");
    // The two midnights lie on either side of the change and are converted with different offsets,
    // so the day between them lasts 23 hours.
    EXPECT_EQ(WallClock().ToUnixSeconds({{2025, 3, 31}}) - WallClock().ToUnixSeconds({{2025, 3, 30}}), 23 * 3600);
}

TEST_F(Devices, OnlyHttpsPagesAreOpened) {
    std::vector<std::string> opened;
    // The comma expression records the address and then reports success.
    options.runtime.device.openUrl = [&](const std::string& url) { return opened.push_back(url), true; };
    Start();
    for (const char* url :
         {"https://a.example/x", "http://a.example", "file:///etc/passwd", "https://a b", "https://"}) {
        Device().OpenWebPage(url);
    }
    EXPECT_THAT(opened, ElementsAre("https://a.example/x"));
}

TEST_F(Devices, ClipsRunTheirCourseWithoutAnAudioDevice) {
    Start();
    Audio().Play(AudioClip::Load("collision"));
    const Mixer::Voice loop = Audio().Play(AudioClip::Load("smoke_sizzle"), 1, true);
    // Ten seconds outlast the first clip, while the looping one goes on. A paused voice does not
    // count as sounding.
    Step(10);
    EXPECT_THAT(Audio().Sounding(), ElementsAre("smoke_sizzle"));
    Audio().SetPaused(loop, true);
    EXPECT_THAT(Audio().Sounding(), ElementsAre());
}

TEST_F(Devices, DatesFollowTheSelectedLanguage) {
    options.runtime.device.locale = "en-GB";
    Start();
    // With nothing selected yet the device's region puts the day first. After a selection the
    // chosen table decides, and the month comes first.
    EXPECT_EQ(Locale().ShortDate({2025, 6, 14}), "14/06/2025");
    EXPECT_FALSE(Locale().Select("fr-FR"));
    EXPECT_TRUE(Locale().Select(StringTables::MatchDevice().value()));
    EXPECT_EQ(Locale().ShortDate({2025, 6, 14}), "06/14/2025");
    EXPECT_EQ(Locale().MonthName(6), "June");
}

} // namespace
} // namespace Quillmere
