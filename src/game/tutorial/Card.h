#pragma once

#include <string_view>

namespace Quillmere::Tutorial {

/// One message of the tutorial. Its texts are "<name>_title" and "<name>_body" in the table "Tutorial"; those given
/// here show when the table lacks them.
struct Card {
    std::string_view name;
    std::string_view title;
    std::string_view body;
};

} // namespace Quillmere::Tutorial
