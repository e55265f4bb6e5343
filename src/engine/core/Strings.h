#pragma once

#include <string>
#include <string_view>
#include <vector>

// Helpers for UTF-8 text. Case is handled for ASCII and Latin-1 letters, which covers Spanish and English.

namespace Quillmere {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

/// Takes the first character off a text that is not empty. A malformed byte gives `kReplacementCharacter`.
char32_t TakeCharacter(std::string_view& text);
void AppendCharacter(std::string& text, char32_t character);
bool IsValidUtf8(std::string_view text);
int CountCharacters(std::string_view text);
/// The length in 16-bit units.
int Utf16Length(std::string_view text);

bool IsWhiteSpace(char32_t character);
/// Empty, or nothing but white space.
bool IsBlank(std::string_view text);
std::string_view Trim(std::string_view text);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool Contains(std::string_view text, std::string_view fragment);
bool ContainsIgnoringCase(std::string_view text, std::string_view fragment);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
/// Every piece between separators, empty ones included.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
/// Puts values in place of "{0}", "{1}" and so on, in a text that comes from data. Other braces stay as they are.
std::string FillPlaceholders(std::string_view text, const std::vector<std::string>& values);

} // namespace Quillmere
