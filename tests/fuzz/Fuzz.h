#pragma once

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include <fmt/core.h>

namespace Quillmere {

/// What each fuzzer defines. Its seeds lie in the folder of its name.
void Fuzz(std::string_view input);

inline std::string TakeLine(std::string_view& input) {
    const std::string line(input.substr(0, input.find('\n')));
    input.remove_prefix(std::min(input.size(), line.size() + 1));
    return line;
}

inline void Check(bool condition, std::string_view problem) {
    if (condition) return;
    fmt::print(stderr, "{}\n", problem);
    std::abort();
}

} // namespace Quillmere

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) { // NOLINT(misc-definitions-in-headers)
    Quillmere::Fuzz({reinterpret_cast<const char*>(data), size});
    return 0;
}
