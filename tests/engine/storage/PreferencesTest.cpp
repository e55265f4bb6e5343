/*
 * Checks when preferences reach their database file, and what becomes of them when that file is
 * damaged, the disk is full or the run is killed. The fixture's OnDisk opens a second Preferences
 * on the same path, so it sees what has been written and not what the running game holds in
 * memory.
 */
#include <csignal>

#include <sys/resource.h>

#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "support/GameTest.h"

namespace Quillmere {
namespace {

class Storage : public EngineTest {
protected:
    const std::string path = dataFolder.Path() + "/preferences.db";

    /// What a start after a sudden death would find.
    Json OnDisk() const { return Preferences(path).All(); }
};

/// While it lives no file can grow, as on a full disk.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &_before);
        // Only the soft limit drops to zero. An ordinary process could not raise the hard limit
        // again afterwards.
        const rlimit none{0, _before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &_before);
        std::signal(SIGXFSZ, _handler);
    }

private:
    // A write beyond the limit raises SIGXFSZ, which by default ends the process; with the signal
    // ignored the write fails with an error instead. Members are initialised before the
    // constructor's body, so this happens before the limit falls, and the destructor undoes both
    // in reverse order.
    sighandler_t _handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit _before{};
};

TEST_F(Storage, TheSavesOfAFrameReachTheDiskTogetherAtItsEnd) {
    Start();
    Prefs().SetInt("coins", 5);
    Prefs().Save();
    Prefs().SetString("item", "cap");
    // Save has not written yet, so "item", set after it, still goes out in the same frame.
    EXPECT_EQ(OnDisk(), Json::Object());
    Step();
    EXPECT_EQ(OnDisk(), Json::Object({{"coins", 5}, {"item", "cap"}}));
}

TEST_F(Storage, WhatWasOnlySetIsSavedOnPauseAndOnQuitAndKeepsItsKind) {
    Start();
    Prefs().SetInt("gone", 1);
    driver->GetRuntime().SetInBackground(true);
    EXPECT_EQ(OnDisk()["gone"], Json(1));

    Prefs().Delete("gone");
    Prefs().SetFloat("volume", 2);
    Prefs().SetString("name", "12");
    Restart();
    EXPECT_FALSE(Prefs().Has("gone"));
    EXPECT_EQ(Prefs().GetFloat("volume"), 2);
    EXPECT_EQ(Prefs().GetString("name"), "12");
    EXPECT_EQ(Prefs().GetInt("name", -1), -1);
}

TEST_F(Storage, ADamagedStoreIsMovedAsideAndNeverOverwritten) {
    // The second round finds ".damaged" taken and must pick another name, or the first rubbish
    // would be lost.
    for (const char* rubbish : {"first rubbish, long enough to pass for a header", "second rubbish"}) {
        Quit();
        ASSERT_TRUE(WriteFileAtomically(path, std::string(rubbish) + std::string(5000, '!')));
        Start();
        Prefs().SetInt("coins", 1);
        Restart();
        EXPECT_EQ(Prefs().GetInt("coins"), 1);
    }
    EXPECT_TRUE(ReadFile(path + ".damaged").value().starts_with("first"));
    EXPECT_TRUE(ReadFile(path + ".damaged2").value().starts_with("second"));
}

TEST_F(Storage, AFullDiskWarnsOnceAndLosesNothingWhenThereIsRoomAgain) {
    const std::string file = dataFolder.Path() + "/file";
    ASSERT_TRUE(WriteFileAtomically(file, "before"));
    Start();
    bool replaced = false;
    {
        const FullDisk full;
        for (const char* key : {"a", "b"}) {
            Prefs().SetInt(key, 1);
            Prefs().Save();
            Step();
        }
        replaced = WriteFileAtomically(file, "after");
    }
    EXPECT_FALSE(replaced);
    EXPECT_EQ(ReadFile(file), "before");
    EXPECT_EQ(TakeLog(LogLevel::Warning).size(), 1U);
    Restart();
    EXPECT_EQ(Prefs().All(), Json::Object({{"a", 1}, {"b", 1}}));
}

TEST_F(Storage, WhatAKilledRunSavedIsStillReadOnAFullDisk) {
    Preset("coins", 7);
    Start();
    // Both files are copied while the game runs, as an orderly close folds SQLite's write-ahead
    // log into the database. Putting them back after Quit recreates what a killed run leaves.
    const std::string file = ReadFile(path).value();
    const std::string log = ReadFile(path + "-wal").value();
    Quit();
    ASSERT_TRUE(WriteFileAtomically(path, file) && WriteFileAtomically(path + "-wal", log));
    {
        const FullDisk full;
        Start();
    }
    EXPECT_EQ(Prefs().GetInt("coins"), 7);
    EXPECT_EQ(TakeLog(LogLevel::Warning).size(), 1U);
}

} // namespace
} // namespace Quillmere
