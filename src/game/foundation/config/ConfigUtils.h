#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Json.h"

/// Lenient readers of configuration values, which are the members of a JSON object. Numbers, booleans and numeric texts
/// all read as numbers, and null as 0. A missing key, or a value that does not convert, gives the fallback.
namespace Quillmere::Config::ConfigUtils {

float GetFloat(const Json& values, std::string_view key, float fallback);
/// A number is rounded to the nearest integer, halves to the even one; a text with a fraction is rounded down.
int GetInt(const Json& values, std::string_view key, int fallback);
/// Null gives the fallback.
std::string GetString(const Json& values, std::string_view key, std::string_view fallback);
/// A number other than 0, a boolean, or "true" or "false" in any letter case.
bool GetSwitch(const Json& values, std::string_view key, bool fallback);

/// Stricter about texts: only the device's own decimal mark, and no fraction at all for an integer.
float GetRegionalFloat(const Json& values, std::string_view key, float fallback);
int GetWholeInt(const Json& values, std::string_view key, int fallback);

/// An object or a list, also one that came as JSON text, as remote ones do. Null for anything else.
Json GetStructure(const Json& values, std::string_view key);

/// A finite number with a decimal point or, on a device whose region writes one, a decimal comma.
std::optional<double> ParseNumber(std::string_view text);
/// "true" or "false" in any letter case.
std::optional<bool> ParseSwitch(std::string_view text);
/// The nearest value of the type; nothing for a number beyond its range.
std::optional<float> ToFloat(std::optional<double> number);
std::optional<int> ToInt(std::optional<double> number);
/// A text as it is, and any other value as JSON.
std::string TextForm(const Json& value);

} // namespace Quillmere::Config::ConfigUtils
