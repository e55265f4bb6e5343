#pragma once

#include <string>
#include <string_view>

namespace Quillmere {

class Schema;

/// The data asset that says where the options' update button leads. It is a setting of whoever ships the game, so the
/// address can change without a new build.
struct UpdatePage {
    static constexpr std::string_view kAsset = "Config/UpdatePage";

    /// A secure page; empty leaves the button doing nothing.
    std::string url;

    void Describe(Schema& schema);

    /// The shipped address, or empty when none is shipped.
    static std::string ShippedUrl();
};

} // namespace Quillmere
