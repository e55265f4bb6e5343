/*
 * Mirrors the shipped assets as a folder of links and puts a test's own files in place of some of
 * them. `Put` changes the mirror on disk, and `ShipWith` adds a start-up hook that makes the game
 * read it.
 */
#include "support/AlteredAssets.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "engine/scene/Assets.h"
#include "engine/storage/Files.h"

namespace Quillmere {

namespace {

namespace fs = std::filesystem;

/// Makes `copy` a folder of links to what `shipped` holds, unless it is a folder already.
void Unfold(const fs::path& shipped, const fs::path& copy) {
    // Looks at the link itself. Following it would report a folder, and the next write would land
    // among the shipped files.
    if (fs::is_directory(fs::symlink_status(copy))) return;
    fs::remove(copy);
    fs::create_directory(copy);
    for (const fs::directory_entry& entry : fs::directory_iterator(shipped))
        fs::create_symlink(entry.path(), copy / entry.path().filename());
}

} // namespace

void AlteredAssets::ShipWith(DriverOptions& options) const {
    std::vector<std::string> folders = options.runtime.extraAssetFolders;
    folders.push_back(SharedFolder("generated"));
    folders.push_back(Root());
    options.adjustGame = [folders, adjust = options.adjustGame](GameDefinition& game) {
        if (adjust) adjust(game);
        // Goes in front of the other hooks, so that they already read the altered assets.
        game.beforeDisplay.insert(game.beforeDisplay.begin(), [folders] { Assets() = AssetLibrary(folders); });
    };
}

void AlteredAssets::Put(std::string_view path, std::optional<std::string_view> contents) {
    const fs::path relative(path);
    fs::path shipped = SharedFolder("assets");
    fs::path copy = Root();
    Unfold(shipped, copy);
    // For "data/Config/UpdatePage.json" this unfolds `data`, then `data/Config`; each needs its
    // parent to be a real folder already.
    for (const fs::path& folder : relative.parent_path()) Unfold(shipped /= folder, copy /= folder);
    copy /= relative.filename();
    // Removes the link, not the shipped file. Without contents, the file is then simply missing.
    fs::remove(copy);
    if (contents) ASSERT_TRUE(WriteFileAtomically(copy, *contents)) << copy;
}

std::string AlteredAssets::Root() const {
    return _folder.Path() + "/assets";
}

} // namespace Quillmere
