/*
 * Finds and reads assets across several root folders that act as one. `Locate` settles which
 * folder a file comes from, and the reading methods build on it, so a file in an earlier folder
 * hides its namesake in a later one. `ReadBytes` and `ReadJson` throw when something is wrong,
 * whereas `ReadDataText` reports a missing file as an empty result.
 */
#include "engine/scene/Assets.h"

#include <filesystem>
#include <set>

#include <fmt/core.h>

#include "engine/core/Local.h"
#include "engine/storage/Files.h"

namespace Quillmere {

namespace fs = std::filesystem;

std::optional<std::string> AssetLibrary::Locate(std::string_view path) const {
    for (const std::string& folder : _folders) {
        std::string place = fmt::format("{}/{}", folder, path);
        if (FileExists(place)) return place;
    }
    return std::nullopt;
}

std::string AssetLibrary::ReadBytes(std::string_view path) const {
    const auto place = Locate(path);
    if (!place) throw AssetError(fmt::format("{}: no such asset in {}", path, _folders.back()));
    auto bytes = ReadFile(*place);
    if (!bytes) throw AssetError(fmt::format("{}: cannot be read", *place));
    return std::move(*bytes);
}

Json AssetLibrary::ReadJson(std::string_view path) const {
    std::string error;
    auto json = Json::Parse(ReadBytes(path), &error);
    if (!json) throw AssetError(fmt::format("{}: {}", path, error));
    return std::move(*json);
}

std::vector<std::string> AssetLibrary::List(std::string_view folder, std::string_view extension) const {
    // The set merges a name found in several folders into one and returns the names sorted.
    std::set<std::string> names;
    for (const std::string& root : _folders) {
        const fs::path top = fs::path(root) / folder;
        std::error_code missing;
        // With an error code, a root that lacks the folder gives an empty walk instead of an
        // exception.
        for (const auto& entry : fs::recursive_directory_iterator(top, missing)) {
            if (entry.path().extension() != extension) continue;
            // Under `data/shop`, the file `data/shop/items/sword.json` becomes `items/sword`, with
            // forward slashes on every platform.
            names.insert(entry.path().lexically_relative(top).replace_extension().generic_string());
        }
    }
    return {names.begin(), names.end()};
}

std::optional<std::string> AssetLibrary::ReadDataText(std::string_view name) const {
    const auto place = Locate(DataPath(name));
    return place ? ReadFile(*place) : std::nullopt;
}

std::vector<std::string> AssetLibrary::ListData(std::string_view folder) const {
    std::vector<std::string> names = List(fmt::format("data/{}", folder), ".json");
    // Puts the folder back in front, giving `shop/items/sword`, a name that `ReadDataText`
    // accepts.
    for (std::string& name : names) name = fmt::format("{}/{}", folder, name);
    return names;
}

std::string AssetLibrary::DataPath(std::string_view name) {
    return fmt::format("data/{}.json", name);
}

AssetLibrary& Assets() {
    return Local<AssetLibrary>();
}

} // namespace Quillmere
