#pragma once

#include <string>
#include <string_view>

namespace Quillmere {

/// 256 random bits from the system, as 64 hexadecimal digits.
std::string NewToken();
/// Whether a text has the form of a token.
bool LooksLikeToken(std::string_view text);
/// SHA-256, in hexadecimal.
std::string HashOf(std::string_view text);

} // namespace Quillmere
