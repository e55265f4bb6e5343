#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Date.h"
#include "engine/core/Signal.h"

namespace Quillmere {

/// Names a table entry, with the text to show when the table lacks it.
struct LocalizedText {
    std::string table;
    std::string key;
    std::string fallback;

    // A constructor, so that two plain texts in braces never pass for one of these.
    LocalizedText(std::string_view tableName, std::string_view entryKey, std::string_view fallbackText)
        : table(tableName), key(entryKey), fallback(fallbackText) {}
};

/// The string tables and the selected language. A table is all the files of "strings/<Table>/"; they are loaded before
/// anything else runs, so look-ups answer at once.
class StringTables {
public:
    /// Throws `AssetError`.
    StringTables();

    /// After the selected locale has changed; carries its code.
    Signal<const std::string&> onChanged;

    /// "es-ES" and "en-US".
    static const std::vector<std::string>& Available();
    /// The available locale of the device's language, if there is one.
    static std::optional<std::string> MatchDevice();
    const std::string& Selected() const { return Available()[_selected]; }
    /// False, and no change, for a code that is not available.
    bool Select(std::string_view code);

    /// The entry in the selected language, or null.
    const std::string* Find(std::string_view table, std::string_view key) const;
    /// The entry, or the fallback when it is missing or empty.
    std::string Get(std::string_view table, std::string_view key, std::string_view fallback) const;
    std::string Get(const LocalizedText& text) const { return Get(text.table, text.key, text.fallback); }
    /// The key of the entry that writes `count` of something: "<key>_one" for exactly one, where the table has that
    /// entry, and `key` for any other count. Both languages write one thing in the singular and every other number, 0
    /// among them, in the plural; a text whose words stay the same for one has no "_one" entry.
    std::string KeyForCount(std::string_view table, std::string_view key, int count) const;

    /// In the selected language, for a month from 1 to 12.
    std::string MonthName(int month) const;
    /// "26/12/2026" in Spanish, "12/26/2026" in English.
    std::string ShortDate(const Date& date) const;
    /// A number with a fixed count of decimals, as the selected language writes it: "11,4" in Spanish, "11.4" in
    /// English. Every number with decimals that the player sees goes through this.
    std::string Decimal(double value, int decimals) const;

    /// Every "Table/key" that was asked for and not found, for tests.
    const std::vector<std::string>& Misses() const { return _misses; }

private:
    /// One text for each available locale, by key.
    using Table = std::map<std::string, std::vector<std::string>, std::less<>>;

    void LoadFile(const std::string& name);
    /// The texts of an entry, or null; unlike `Find`, this counts no miss.
    const std::vector<std::string>* Entry(std::string_view table, std::string_view key) const;

    std::map<std::string, Table, std::less<>> _tables;
    std::size_t _selected = 0;
    mutable std::vector<std::string> _misses;
};

StringTables& Locale();

} // namespace Quillmere
