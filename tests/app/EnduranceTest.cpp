/*
 * Plays for a long time, changes scenes over and over, and checks that objects, components,
 * textures and heap memory do not grow. A first round sets the level, and later rounds are held
 * against it. Each count is taken in the main menu after the logs are emptied, so that rounds can
 * be compared.
 */
#include <malloc.h>

#include "drive/ScriptedPlayer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scenes.h"
#include "support/LongRun.h"
#include "support/MatchTest.h"

#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#endif

namespace Quillmere {
namespace {

// The address sanitizer brings its own allocator, which the C library's figures do not cover, so
// it is asked directly. Otherwise the sum is the blocks in use on the heap plus those mapped on
// their own.
double HeapMegabytes() {
#if __has_feature(address_sanitizer)
    return static_cast<double>(__sanitizer_get_current_allocated_bytes()) / 1e6;
#else
    return static_cast<double>(mallinfo2().uordblks + mallinfo2().hblkhd) / 1e6;
#endif
}

/// Plays and changes scenes in rounds, and takes stock after each at the same place: the main menu.
class Endurance : public Match {
protected:
    struct Stock {
        int objects = 0;
        int components = 0;
        int textures = 0;
        double megabytes = 0;
    };

    void Enter(std::string_view scene) {
        Scenes().Load(scene);
        Step(0.5);
    }

    void Play(double seconds) {
        ScriptedPlayer player(*driver);
        // The end is fixed once, on the game's clock. The player may return before it when a match
        // is over, so the loop restarts the match and plays on for what is left.
        for (const double end = Clock().RealSeconds() + seconds; Clock().RealSeconds() < end;) {
            player.Play(end - Clock().RealSeconds());
            if (Controller().isGameOver) Controller().RestartGame();
        }
    }

    Stock PlayRound(double seconds, int sceneChanges) {
        Enter("SampleScene");
        Play(seconds);
        // A pass makes two changes, so 4 gives two passes. It ends in the main menu, where the
        // stock is taken.
        for (int change = 0; change < sceneChanges; change += 2) {
            Enter("SampleScene");
            Enter("MainMenu");
        }
        for (const std::string& failure : TakeLog(LogLevel::Exception)) ADD_FAILURE() << failure;
        // The driver's own records grow with play and would count as lost memory, so they are
        // emptied before measuring.
        std::exchange(driver->log, {});
        std::exchange(driver->events, {});
        return {Count(AllObjects(Search::IncludeInactive)), Count(FindAll<Component>(Search::IncludeInactive)),
                Texture::LiveCount(), HeapMegabytes()};
    }
};

TEST_F(Endurance, HoursOfPlayAndManySceneChangesLeaveNothingBehind) {
    const double secondsInRound = ShortOrLong(150, 3600);
    const int changesInRound = ShortOrLong(4, 50);
    StartMatch();
    // The first round fills what is loaded once and kept, so it serves as the measure and is not
    // itself judged.
    const Stock settled = PlayRound(secondsInRound, changesInRound);
    for (int round = 0; round < 4; ++round) {
        // Compared with the first round and not the one before, so a small leak adds up over four
        // rounds until it shows.
        const Stock now = PlayRound(secondsInRound, changesInRound);
        EXPECT_LE(now.objects, settled.objects);
        EXPECT_LE(now.components, settled.components);
        EXPECT_LE(now.textures, settled.textures);
        EXPECT_LE(now.megabytes, settled.megabytes + 1); // the event store's cache fills up to its bound
        RecordProperty(fmt::format("round{}", round),
                       fmt::format("{} objects, {} textures, {:.2f} MB", now.objects, now.textures, now.megabytes));
    }
}

} // namespace
} // namespace Quillmere
