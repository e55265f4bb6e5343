#include "server/Checkpointer.h"

#include <chrono>

#include "engine/core/Log.h"
#include "engine/storage/Database.h"

namespace Quillmere {

namespace {

constexpr auto kPause = std::chrono::milliseconds(20);

void CheckpointUntilStopped(const std::stop_token& stop, const std::string& path) {
    // After a failure the store's own checkpoints still do the job.
    Guarded([&] {
        Database database(path, "");
        for (; !stop.stop_requested(); std::this_thread::sleep_for(kPause))
            database.Execute("PRAGMA wal_checkpoint(PASSIVE)");
    });
}

} // namespace

Checkpointer::Checkpointer(const std::string& databasePath) : _thread(CheckpointUntilStopped, databasePath) {}

} // namespace Quillmere
