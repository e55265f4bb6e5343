#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Quillmere {

class Schema;

/// The data asset that says where the options' update button leads. It is a setting of whoever ships the game, so the
/// address can change without a new build.
struct UpdatePage {
    static constexpr std::string_view kFile = "data/Config/UpdatePage.json";

    /// A secure page; empty leaves the button doing nothing.
    std::optional<std::string> url;

    void Describe(Schema& schema);

    /// The shipped address. A file that cannot be read, or that holds no https address, gives an empty one and, once in
    /// a run, an error that names the file and the fault: a slip in the file costs the button, never the menu.
    static std::string ShippedUrl();
};

} // namespace Quillmere
