#include "engine/core/Numbers.h"

#include <charconv>
#include <cmath>

#include <fmt/core.h>

#include "engine/core/Strings.h"

namespace Quillmere {

namespace {

template <class T>
std::optional<T> ParseWhole(std::string_view text) {
    text = Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    T value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc{} && stop == end ? std::optional(value) : std::nullopt;
}

} // namespace

int RoundToInt(double value) {
    return Saturate<int>(std::nearbyint(value));
}

int FloorToInt(double value) {
    return Saturate<int>(std::floor(value));
}

int CeilToInt(double value) {
    return Saturate<int>(std::ceil(value));
}

std::string FormatFixed(double value, int decimals) {
    std::string text = fmt::format("{:.{}f}", value, decimals);
    const bool negativeZero = text.starts_with('-') && text.find_first_not_of("-0.") == std::string::npos;
    return negativeZero ? text.substr(1) : text;
}

std::optional<std::int64_t> ParseInteger(std::string_view text) {
    return ParseWhole<std::int64_t>(text);
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseWhole<int>(text);
}

std::optional<double> ParseReal(std::string_view text) {
    const std::optional<double> value = ParseWhole<double>(text);
    return value && std::isfinite(*value) ? value : std::nullopt;
}

} // namespace Quillmere
