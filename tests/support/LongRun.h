#pragma once

#include <cstdlib>
#include <string_view>

namespace Quillmere {

/// Endurance tests have a short form for every change, and a long one that scripts/test-long asks for.
template <class T>
T ShortOrLong(T everyday, T thorough) {
    const char* setting = std::getenv("QUILLMERE_LONG");
    return setting && std::string_view(setting) == "1" ? thorough : everyday;
}

} // namespace Quillmere
