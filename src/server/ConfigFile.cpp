#include "server/ConfigFile.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "online/store/Protocol.h"

namespace Quillmere {

ConfigFile::ConfigFile(std::string path) : _path(std::move(path)) {
    if (!Values().IsObject()) throw std::runtime_error(_path + " does not hold a JSON object of at most 256 KiB");
}

const Json& ConfigFile::Values() {
    // The file is small and seldom asked for, and its contents are a surer sign of change than its time stamp.
    const std::string text = ReadFile(_path, Protocol::kMaxBodyBytes).value_or("");
    if (text == std::exchange(_lastText, text)) return _values;
    if (Json values = Json::Parse(text).value_or(Json()); values.IsObject()) {
        _values = std::move(values);
    } else {
        Log::WarningIf(_values.IsObject(), "{} is broken; the last good configuration stays in force", _path);
    }
    return _values;
}

} // namespace Quillmere
