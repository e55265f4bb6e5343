#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Schema.h"

namespace Quillmere {

/// Reads the files that ship with the game. Paths are relative to the asset folder and use "/".
class AssetLibrary {
public:
    /// The first folder that has a file serves it.
    explicit AssetLibrary(std::vector<std::string> folders) : _folders(std::move(folders)) {}

    /// The file's place on the disk, or nothing when it does not exist.
    std::optional<std::string> Locate(std::string_view path) const;
    /// These throw `AssetError` for a missing or malformed file.
    std::string ReadBytes(std::string_view path) const;
    Json ReadJson(std::string_view path) const;
    /// The sorted names of the files at any depth below a folder, relative to it and without the extension.
    std::vector<std::string> List(std::string_view folder, std::string_view extension) const;

    /// The text of the data asset "data/<name>.json", or nothing when there is none.
    std::optional<std::string> ReadDataText(std::string_view name) const;

    /// A data asset, such as "Shop/ShopCatalog", read into a type that has `Describe`; null when there is none.
    template <class T>
    std::shared_ptr<const T> LoadData(std::string_view name) const {
        const std::string path = DataPath(name);
        if (!Locate(path)) return nullptr;
        auto data = std::make_shared<T>();
        Read(Authored{ReadJson(path), path}, *data);
        return data;
    }
    /// The names of the data assets under a folder, as `LoadData` takes them.
    std::vector<std::string> ListData(std::string_view folder) const;

private:
    static std::string DataPath(std::string_view name);

    std::vector<std::string> _folders;
};

AssetLibrary& Assets();

/// A field that holds a data asset is authored as the asset's name.
template <class T>
void Read(const Authored& in, std::shared_ptr<const T>& out) {
    out = Assets().LoadData<T>(in.Text());
    if (!out) in.Fail("no data asset \"" + in.Text() + "\"");
}

} // namespace Quillmere
