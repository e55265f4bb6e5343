#pragma once

#include <string>

#include "engine/core/Json.h"

namespace Quillmere {

/// The remote configuration, read again when its file changes. A broken file keeps the last good one in force.
class ConfigFile {
public:
    /// Throws when the file is unusable from the start.
    explicit ConfigFile(std::string path);

    const Json& Values();

private:
    std::string _path;
    std::string _lastText;
    Json _values;
};

} // namespace Quillmere
