#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

// Conversions and arithmetic that are defined for every input: they saturate where the built-in ones overflow.

namespace Quillmere {

/// Drops the fraction and limits the result to `To`'s range; NaN gives 0.
template <std::signed_integral To, class From>
constexpr To Saturate(From value) {
    using Limits = std::numeric_limits<To>;
    static_assert(std::is_signed_v<From> || sizeof(From) >= sizeof(To));
    if constexpr (std::floating_point<From>) {
        if (__builtin_isnan(value)) return 0;
    }
    if constexpr (std::integral<From> && sizeof(From) < sizeof(To)) return value;
    if (value >= static_cast<From>(Limits::max())) return Limits::max();
    if constexpr (std::is_signed_v<From>) {
        if (value <= static_cast<From>(Limits::min())) return Limits::min();
    }
    return static_cast<To>(value);
}

template <std::signed_integral T>
constexpr T SaturatingAdd(T a, std::type_identity_t<T> b) {
    T sum{};
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template <std::signed_integral T>
constexpr T SaturatingMultiply(T a, std::type_identity_t<T> b) {
    T product{};
    if (!__builtin_mul_overflow(a, b, &product)) return product;
    return (a < 0) == (b < 0) ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

/// The nearest integer, halves to the even neighbour.
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);

/// The size of a container as an `int`.
constexpr int Count(const auto& container) {
    return Saturate<int>(container.size());
}

/// A number with a fixed count of decimals and a point: `FormatFixed(4.96, 1)` is "5.0". For data and logs: what the
/// player sees takes the language's form, through `Locale().Decimal`.
std::string FormatFixed(double value, int decimals);

/// A whole decimal number with an optional sign, between optional white space; nothing for any other text.
std::optional<std::int64_t> ParseInteger(std::string_view text);
/// Like `ParseInteger`, for numbers that fit 32 bits.
std::optional<int> ParseInt(std::string_view text);
/// A finite decimal number with a point and an optional exponent.
std::optional<double> ParseReal(std::string_view text);

} // namespace Quillmere
