#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "drive/Driver.h"
#include "drive/TemporaryFolder.h"

namespace Quillmere {

/// The shipped assets with some of their files changed or taken away, as whoever ships the game might leave them. It is
/// a folder of links to the shipped files, in which only the folders on the way to a changed file are copies.
class AlteredAssets {
public:
    /// Makes a game started with these options read these assets in place of the shipped ones. Call it once, after the
    /// options have their extra asset folders.
    void ShipWith(DriverOptions& options) const;

    /// Gives the file at `path`, such as "data/Config/UpdatePage.json", these contents; nothing takes it away. It holds
    /// for the next start.
    void Put(std::string_view path, std::optional<std::string_view> contents);

private:
    std::string Root() const;

    TemporaryFolder _folder;
};

} // namespace Quillmere
