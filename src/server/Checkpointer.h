#pragma once

#include <string>
#include <thread>

namespace Quillmere {

/// Copies the store's write-ahead log into its file from a thread of its own. SQLite would otherwise do all of that
/// inside some player's request, and keep everybody waiting for the disk.
class Checkpointer {
public:
    explicit Checkpointer(const std::string& databasePath);

private:
    std::jthread _thread;
};

} // namespace Quillmere
