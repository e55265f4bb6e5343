/*
 * Makes tokens and hashes, both 256 bits written as 64 lowercase hex digits. NewToken and HashOf
 * share ToHex, and LooksLikeToken tests for just that form.
 */
#include "online/store/Secrets.h"

#include <array>
#include <stdexcept>

#include <openssl/rand.h>
#include <openssl/sha.h>

namespace Quillmere {

namespace {

using Bits256 = std::array<unsigned char, SHA256_DIGEST_LENGTH>;
constexpr std::string_view kHexDigits = "0123456789abcdef";

std::string ToHex(const Bits256& bits) {
    std::string text;
    // The high half of a byte comes first: 0xA7 gives "a7".
    for (const unsigned char byte : bits) text += {kHexDigits[byte / 16], kHexDigits[byte % 16]};
    return text;
}

} // namespace

std::string NewToken() {
    Bits256 bits{};
    // Without this check a failure would yield a token of 64 zeros, the same for every player.
    if (RAND_bytes(bits.data(), sizeof bits) != 1) throw std::runtime_error("the system gives no random bits");
    return ToHex(bits);
}

bool LooksLikeToken(std::string_view text) {
    // Uppercase digits are refused, as ToHex does not write them.
    return text.size() == 2 * sizeof(Bits256) && text.find_first_not_of(kHexDigits) == std::string_view::npos;
}

std::string HashOf(std::string_view text) {
    Bits256 hash{};
    SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), hash.data());
    return ToHex(hash);
}

} // namespace Quillmere
