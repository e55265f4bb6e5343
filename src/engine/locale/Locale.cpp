/*
 * Loads the texts of the available locales and writes dates and numbers in the selected one's
 * manner. The constructor fills the tables through LoadFile, and lookups then go through Entry and
 * pick a text by the selected index. That index also picks the conventions, so Available,
 * kConventions and the texts of each entry must keep the same order.
 */
#include "engine/locale/Locale.h"

#include <algorithm>
#include <array>

#include "engine/core/Local.h"
#include "engine/core/Numbers.h"
#include "engine/device/Device.h"
#include "engine/scene/Assets.h"

namespace Quillmere {

namespace {

/// How a language writes dates and numbers.
struct Conventions {
    std::string_view shortDate;
    std::array<std::string_view, 12> months;
    char decimalMark;
};

/// In the order of the available locales.
constexpr std::array<Conventions, 2> kConventions{{
    {"dd/MM/yyyy",
     {"enero", "febrero", "marzo", "abril", "mayo", "junio", "julio", "agosto", "septiembre", "octubre", "noviembre",
      "diciembre"},
     ','},
    {"MM/dd/yyyy",
     {"January", "February", "March", "April", "May", "June", "July", "August", "September", "October", "November",
      "December"},
     '.'},
}};

/// Ends the key of the form of a text for exactly one of something.
constexpr std::string_view kSingularSuffix = "_one";

} // namespace

StringTables::StringTables() {
    for (const std::string& name : Assets().List("strings", ".json")) LoadFile(name);
}

const std::vector<std::string>& StringTables::Available() {
    // A new code needs its row in kConventions at the same position and a text in every entry of
    // the string files.
    static const std::vector<std::string> kCodes{"es-ES", "en-US"};
    return kCodes;
}

std::optional<std::string> StringTables::MatchDevice() {
    // The hyphen makes the whole language code match: "es-" finds "es-ES". An unknown language
    // leaves just "-", which matches neither code.
    const std::string prefix = Device().LanguageCode() + "-";
    const auto found =
        std::ranges::find_if(Available(), [&](const std::string& code) { return code.starts_with(prefix); });
    return found == Available().end() ? std::nullopt : std::optional(*found);
}

bool StringTables::Select(std::string_view code) {
    const auto index = static_cast<std::size_t>(std::ranges::find(Available(), code) - Available().begin());
    if (index == Available().size()) return false;
    // Choosing the current locale again returns true but emits nothing. The index is already
    // changed when listeners run, so they read the new texts.
    if (std::exchange(_selected, index) != index) onChanged.Emit(Selected());
    return true;
}

const std::vector<std::string>* StringTables::Entry(std::string_view table, std::string_view key) const {
    const auto entries = _tables.find(table);
    if (entries == _tables.end()) return nullptr;
    const auto entry = entries->second.find(key);
    return entry == entries->second.end() ? nullptr : &entry->second;
}

const std::string* StringTables::Find(std::string_view table, std::string_view key) const {
    // Each entry holds one text per available locale, so the selected index stays within it.
    if (const auto* texts = Entry(table, key)) return &(*texts)[_selected];
    std::string miss = fmt::format("{}/{}", table, key);
    // A key that is looked up again and again is noted only once.
    if (std::ranges::count(_misses, miss) == 0) _misses.push_back(std::move(miss));
    return nullptr;
}

std::string StringTables::Get(std::string_view table, std::string_view key, std::string_view fallback) const {
    const std::string* text = Find(table, key);
    // An empty text gives the fallback too, but unlike an absent key it is not noted as a miss.
    return text && !text->empty() ? *text : std::string(fallback);
}

std::string StringTables::KeyForCount(std::string_view table, std::string_view key, int count) const {
    std::string singular = fmt::format("{}{}", key, kSingularSuffix);
    // For a count of 1, "coin" becomes "coin_one" if the table has that key, and otherwise stays
    // "coin". Entry is asked instead of Find, so that an absent singular does not count as a miss.
    return count == 1 && Entry(table, singular) ? singular : std::string(key);
}

std::string StringTables::MonthName(int month) const {
    // Months count from 1 and the array from 0. Values out of range go to the nearest end: 0 gives
    // the first month and 13 the last.
    return std::string(kConventions[_selected].months[Clamp(month, 1, 12) - 1]);
}

std::string StringTables::ShortDate(const Date& date) const {
    return date.Format(kConventions[_selected].shortDate);
}

std::string StringTables::Decimal(double value, int decimals) const {
    std::string text = FormatFixed(value, decimals);
    // With the Spanish conventions 2.5 at one decimal becomes "2,5".
    std::ranges::replace(text, '.', kConventions[_selected].decimalMark);
    return text;
}

void StringTables::LoadFile(const std::string& name) {
    const std::string path = fmt::format("strings/{}.json", name);
    const Json file = Assets().ReadJson(path);
    const Authored in{file, path};
    if (!file.IsObject()) in.Fail("expected an object");

    // The part before the slash names the table, so "shop/items" and "shop/offers" both fill
    // "shop"; a name without a slash is used whole.
    Table& table = _tables[name.substr(0, name.find('/'))];
    for (const auto& [key, value] : file.GetMembers()) {
        const Authored entry = in.Child(value, key);
        std::vector<std::string> texts;
        // Going through Available, not the file's own order, puts each text at the index that Find
        // uses.
        for (const std::string& code : Available()) texts.push_back(entry.Child(value[code], code).Text());
        if (value.GetMembers().size() != texts.size()) entry.Fail("has a text in an unknown language");
        // Two topics may share a key, as long as they agree on its texts.
        if (table.try_emplace(key, texts).first->second != texts) entry.Fail("stands in another file with other texts");
    }
}

StringTables& Locale() {
    return Local<StringTables>();
}

} // namespace Quillmere
