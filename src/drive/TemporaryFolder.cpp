/*
 * Ties a uniquely named folder on disk to an object's lifetime.
 */
#include "drive/TemporaryFolder.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace Quillmere {

TemporaryFolder::TemporaryFolder() : _path(std::filesystem::temp_directory_path() / "quillmere-XXXXXX") {
    // mkdtemp replaces the X's in place, so `_path` then holds the real name.
    if (!mkdtemp(_path.data())) throw std::runtime_error("cannot make the temporary folder " + _path);
}

TemporaryFolder::~TemporaryFolder() {
    // Taking the error code keeps a failed removal from throwing in the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

} // namespace Quillmere
