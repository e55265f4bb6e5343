/*
 * Reads single configuration values out of a JSON object, turning numbers, booleans and texts into
 * the type a caller asks for. ReadNumber gets the value as a double, using a text parser chosen by
 * the caller, and ToFloat or ToInt then narrows it or gives nothing, which becomes the fallback.
 * The lenient and the strict readers differ only in that parser. The device's language and region
 * decide whether a decimal comma is understood.
 */
#include "game/foundation/config/ConfigUtils.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"
#include "engine/device/Device.h"

namespace Quillmere::Config::ConfigUtils {

namespace {

using TextParser = std::optional<double> (*)(std::string_view);

bool DeviceWritesDecimalComma() {
    constexpr std::array kCommaLanguages{"ca", "de", "es", "eu", "fr", "it", "nl", "pl", "pt", "ru", "sv", "tr"};
    constexpr std::array kPointRegions{"CH", "DO", "GT", "HN", "MX", "NI", "PA", "PE", "PR", "SV", "US"};
    // The region overrides the language: "es" normally writes a comma, but a locale ending in "MX"
    // writes a point.
    return std::ranges::count(kCommaLanguages, Device().LanguageCode()) > 0 &&
           std::ranges::none_of(kPointRegions,
                                [](const char* region) { return Device().LocaleCode().ends_with(region); });
}

std::optional<double> ParseRegionalNumber(std::string_view text) {
    if (!DeviceWritesDecimalComma()) return ParseReal(text);
    // With a decimal comma, "1,5" becomes 1.5, while "1.5" gives nothing because the point is not
    // this device's mark.
    return Contains(text, ".") ? std::nullopt : ParseReal(ReplaceAll(text, ",", "."));
}

std::optional<double> ParseRoundedDown(std::string_view text) {
    const std::optional<double> number = ParseNumber(text);
    // Rounding down happens before ToInt, so the text "2.7" gives 2, whereas the JSON number 2.7
    // skips this parser and gives 3. "-2.7" gives -3.
    return number ? std::optional(std::floor(*number)) : std::nullopt;
}

std::optional<double> ParseWholeNumber(std::string_view text) {
    return ParseInt(text);
}

std::optional<double> ReadNumber(const Json& values, std::string_view key, TextParser parse) {
    const Json* value = values.Find(key);
    // A missing key must stay apart from null: nothing leads to the caller's fallback, null to 0.
    if (!value) return std::nullopt;
    if (value->IsNull()) return 0;
    if (const auto text = value->AsText()) return parse(*text);
    if (const auto flag = value->AsBool()) return *flag ? 1 : 0;
    return value->AsDouble();
}

} // namespace

float GetFloat(const Json& values, std::string_view key, float fallback) {
    return ToFloat(ReadNumber(values, key, ParseNumber)).value_or(fallback);
}

int GetInt(const Json& values, std::string_view key, int fallback) {
    return ToInt(ReadNumber(values, key, ParseRoundedDown)).value_or(fallback);
}

float GetRegionalFloat(const Json& values, std::string_view key, float fallback) {
    return ToFloat(ReadNumber(values, key, ParseRegionalNumber)).value_or(fallback);
}

int GetWholeInt(const Json& values, std::string_view key, int fallback) {
    return ToInt(ReadNumber(values, key, ParseWholeNumber)).value_or(fallback);
}

std::string GetString(const Json& values, std::string_view key, std::string_view fallback) {
    // An empty text is a value and is returned as it is.
    return values[key].IsNull() ? std::string(fallback) : TextForm(values[key]);
}

bool GetSwitch(const Json& values, std::string_view key, bool fallback) {
    const Json& value = values[key];
    // Only the two words count in a text, so "1" gives the fallback although the number 1 gives
    // true.
    if (const auto text = value.AsText()) return ParseSwitch(*text).value_or(fallback);
    if (value.IsNumber()) return value.AsDouble() != 0.0;
    return value.AsBool().value_or(fallback);
}

Json GetStructure(const Json& values, std::string_view key) {
    const auto text = values[key].AsText();
    // A text is parsed first and then checked like any other value, so the text "5" gives null
    // because it holds a number.
    const Json value = text ? Json::Parse(*text).value_or(Json()) : values[key];
    return value.IsObject() || value.IsArray() ? value : Json();
}

std::optional<double> ParseNumber(std::string_view text) {
    const std::optional<double> number = ParseReal(text);
    // The decimal point is tried first, so "1.5" reads the same on all devices; "1,5" depends on
    // the device.
    return number ? number : ParseRegionalNumber(text);
}

std::optional<bool> ParseSwitch(std::string_view text) {
    if (EqualsIgnoringCase(text, "true")) return true;
    if (EqualsIgnoringCase(text, "false")) return false;
    return std::nullopt;
}

std::optional<float> ToFloat(std::optional<double> number) {
    // NaN and infinity fail this comparison too, so neither reaches the cast.
    const bool fits = number && std::abs(*number) <= std::numeric_limits<float>::max();
    return fits ? std::optional(static_cast<float>(*number)) : std::nullopt;
}

std::optional<int> ToInt(std::optional<double> number) {
    // Rounding moves a number that fits by 0.5 at most. 3000000000 is at least 852516353 away from
    // the largest int, so it gives nothing, and so does NaN.
    const bool fits = number && std::abs(RoundToInt(*number) - *number) <= 0.5;
    return fits ? std::optional(RoundToInt(*number)) : std::nullopt;
}

std::string TextForm(const Json& value) {
    return value.IsText() ? *value.AsText() : value.Dump();
}

} // namespace Quillmere::Config::ConfigUtils
