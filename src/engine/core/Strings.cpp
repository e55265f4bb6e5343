#include "engine/core/Strings.h"

#include <array>

#include "engine/core/Numbers.h"

namespace Quillmere {

namespace {

constexpr char32_t kLastCharacter = 0x10FFFF;
constexpr char32_t kCaseDistance = 0x20;

struct Decoded {
    char32_t character = kReplacementCharacter;
    std::size_t length = 1;
    bool valid = false;
};

Decoded Decode(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80) return {lead, 1, true};

    const std::size_t length = lead >= 0xF0 ? 4 : (lead >= 0xE0 ? 3 : 2);
    if (lead < 0xC0 || lead >= 0xF8 || text.size() < length) return {};
    char32_t character = lead & (0xFFU >> (length + 1));
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0U) != 0x80) return {};
        character = (character << 6U) | (next & 0x3FU);
    }

    constexpr std::array<char32_t, 5> kSmallestOfLength{0, 0, 0x80, 0x800, 0x10000};
    const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
    if (character < kSmallestOfLength[length] || character > kLastCharacter || surrogate) return {};
    return {character, length, true};
}

bool IsCapital(char32_t c) {
    return (c >= U'A' && c <= U'Z') || (c >= U'À' && c <= U'Þ' && c != U'×');
}

std::string MapCharacters(std::string_view text, char32_t (*map)(char32_t)) {
    std::string mapped;
    mapped.reserve(text.size());
    while (!text.empty()) AppendCharacter(mapped, map(TakeCharacter(text)));
    return mapped;
}

} // namespace

char32_t TakeCharacter(std::string_view& text) {
    const Decoded decoded = Decode(text);
    text.remove_prefix(decoded.length);
    return decoded.character;
}

void AppendCharacter(std::string& text, char32_t character) {
    if (character < 0x80) {
        text += static_cast<char>(character);
        return;
    }
    unsigned following = character < 0x800 ? 1 : (character < 0x10000 ? 2 : 3);
    text += static_cast<char>((0xFF80U >> following) | (character >> (6 * following)));
    while (following-- > 0) text += static_cast<char>(0x80U | ((character >> (6 * following)) & 0x3FU));
}

bool IsValidUtf8(std::string_view text) {
    while (!text.empty()) {
        const Decoded decoded = Decode(text);
        if (!decoded.valid) return false;
        text.remove_prefix(decoded.length);
    }
    return true;
}

int CountCharacters(std::string_view text) {
    int count = 0;
    for (; !text.empty(); ++count) TakeCharacter(text);
    return count;
}

int Utf16Length(std::string_view text) {
    int length = 0;
    while (!text.empty()) length += TakeCharacter(text) > 0xFFFF ? 2 : 1;
    return length;
}

bool IsWhiteSpace(char32_t c) {
    return c == U' ' || (c >= U'\t' && c <= U'\r') || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

bool IsBlank(std::string_view text) {
    return Trim(text).empty();
}

std::string_view Trim(std::string_view text) {
    std::size_t start = text.size();
    std::size_t end = 0;
    for (std::string_view rest = text; !rest.empty();) {
        const std::size_t position = text.size() - rest.size();
        if (IsWhiteSpace(TakeCharacter(rest))) continue;
        if (end == 0) start = position;
        end = text.size() - rest.size();
    }
    return text.substr(start, end == 0 ? 0 : end - start);
}

std::string ToLower(std::string_view text) {
    return MapCharacters(text, [](char32_t c) -> char32_t { return IsCapital(c) ? c + kCaseDistance : c; });
}

std::string ToUpper(std::string_view text) {
    return MapCharacters(text,
                         [](char32_t c) -> char32_t { return IsCapital(c - kCaseDistance) ? c - kCaseDistance : c; });
}

bool Contains(std::string_view text, std::string_view fragment) {
    return text.find(fragment) != std::string_view::npos;
}

bool ContainsIgnoringCase(std::string_view text, std::string_view fragment) {
    return Contains(ToLower(text), ToLower(fragment));
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return ToLower(a) == ToLower(b);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string replaced;
    for (std::size_t at = 0; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        replaced.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return replaced.append(text);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (std::size_t at = 0; (at = text.find(separator)) != std::string_view::npos; text.remove_prefix(at + 1)) {
        pieces.emplace_back(text.substr(0, at));
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string joined;
    for (const std::string& piece : pieces) {
        if (&piece != &pieces.front()) joined += separator;
        joined += piece;
    }
    return joined;
}

std::string FillPlaceholders(std::string_view text, const std::vector<std::string>& values) {
    std::string filled;
    while (!text.empty()) {
        const int index = text.size() >= 3 && text[0] == '{' && text[2] == '}' ? text[1] - '0' : -1;
        const bool known = index >= 0 && index < Count(values);
        filled += known ? std::string_view(values[index]) : text.substr(0, 1);
        text.remove_prefix(known ? 3 : 1);
    }
    return filled;
}

} // namespace Quillmere
