// The papers as the inspection sheet shows them.

#include <set>

#include "engine/Engine.h"
#include "game/foundation/localization/UiText.h"
#include "game/play/vehicles/papers/VehicleData.h"

namespace Quillmere {

namespace {

// The keys already warned about. Inserting tells whether a key is new, so a text that is asked for
// again and again logs its gap once.
struct ReportedMissingKeys {
    std::set<std::string> keys;
};

// An empty text counts as missing. The value's own name then takes its place, so the sheet does
// not show a blank.
template <class E>
std::string Localize(E value) {
    const std::string key = VehicleData::GetEnumDescription(value);
    std::string text = Locale().Get(VehicleData::VehiclesTable, key, {});
    if (!text.empty()) return text;
    Log::WarningIf(Local<ReportedMissingKeys>().keys.insert(key).second,
                   "[VehicleData] Falta la clave '{}'; se usa '{}'", key, NameOf(value));
    return std::string(NameOf(value));
}

// Pads day and month to the two digits of the pattern, so "5", "3" and "2026" are read as
// "05/03/2026".
std::optional<Date> DateIfValid(const std::string& day, const std::string& month, const std::string& year) {
    return Date::Parse(fmt::format("{:0>2}/{:0>2}/{}", day, month, year), VehicleData::kDatePattern);
}

/// Three numbers between slashes, hyphens or points: day first where that makes a date, else year or month first.
std::optional<Date> TryParseAnyDate(std::string_view text) {
    const std::vector<std::string> parts = Split(ReplaceAll(ReplaceAll(Trim(text), "-", "/"), ".", "/"), '/');
    if (parts.size() != 3) return std::nullopt;
    // The order settles ambiguous dates: "03/04/2026" is 3 April. "2026-03-05" fails here and is
    // read year first by the next line, while "03/25/2026" fails both, as there is no month 25,
    // and is read month first.
    if (const auto date = DateIfValid(parts[0], parts[1], parts[2])) return date;
    if (const auto date = DateIfValid(parts[2], parts[1], parts[0])) return date;
    return DateIfValid(parts[1], parts[0], parts[2]);
}

// Drops the day: "05/03/2026" becomes "Marzo 2026" where the month's name is "marzo". A text that
// is no date, an empty one included, is shown as it stands.
std::string MonthAndYear(const std::string& storedDate) {
    const std::optional<Date> date = TryParseAnyDate(storedDate);
    if (!date) return storedDate;
    const std::string month = Locale().MonthName(date->month);
    return fmt::format("{}{} {}", ToUpper(month.substr(0, 1)), month.substr(1), date->year);
}

} // namespace

// Camion gives "vehicle_type_camion". Renaming an enumerator therefore changes the key that the
// table must hold.
std::string VehicleData::GetEnumDescription(VehicleType type) {
    return std::string(TypePrefix) + ToLower(NameOf(type));
}

std::string VehicleData::GetEnumDescription(VehicleColor color) {
    return std::string(ColorPrefix) + ToLower(NameOf(color));
}

// Compares language, type and colour on each call, so the public fields can be written directly
// without telling the cache. A change in the table's texts alone goes unnoticed until
// InvalidateLocalizationCache is called.
const VehicleData::Localized& VehicleData::UpdateLocalizationCacheIfNeeded() const {
    const std::string& locale = Locale().Selected();
    if (!_localized || _localized->localeCode != locale || _localized->type != vehicleType ||
        _localized->color != vehicleColor) {
        _localized = Localized{locale, vehicleType, vehicleColor, Localize(vehicleType), Localize(vehicleColor)};
    }
    return *_localized;
}

// The reference points into the cache: the next remake changes the text behind it, and an
// invalidation ends it. Copy the text to keep it.
const std::string& VehicleData::GetLocalizedType() const {
    return UpdateLocalizationCacheIfNeeded().typeText;
}

const std::string& VehicleData::GetLocalizedColor() const {
    return UpdateLocalizationCacheIfNeeded().colorText;
}

std::pair<std::string, std::string> VehicleData::LocalizeVehicles() const {
    return {GetLocalizedType(), GetLocalizedColor()};
}

VehicleData::VehicleInfo VehicleData::GetVehicleInfo() const {
    // The values are matched to the members of VehicleInfo by position, and nearly all are
    // strings, so a swap would still compile.
    return {GetLocalizedType(),        vehicleBrand, vehicleModel, GetLocalizedColor(), vehicleYear, vehiclePlate,
            MonthAndYear(revisionDate)};
}

std::string VehicleData::GetVehicleInfoText() const {
    const VehicleInfo info = GetVehicleInfo();
    // The year shares a line with its label, while the plate and the inspection stand below
    // theirs, which makes nine lines.
    const std::vector<std::string> lines{
        info.LocalizedType,
        info.Brand,
        info.Model,
        info.LocalizedColor,
        UiText("vehicle_label_year", "Año:") + " " + info.Year,
        UiText("vehicle_label_plate", "Matrícula:"),
        info.Plate,
        UiText("vehicle_label_next_inspection", "Próxima revisión:"),
        info.NextRevision,
    };
    return Join(lines, "\n");
}

// The driver's age is not among the lines, though it is drawn with the other data.
std::string VehicleData::GetDriverInfoText() const {
    const std::vector<std::string> lines{
        UiText("driver_label_name", "Nombre:") + " " + driverName,
        UiText("driver_label_license", "Licencia:") + " " + driverLicense,
        UiText("driver_label_license_exp_short", "Cad. licencia:"),
        MonthAndYear(licenciaCaducidad),
    };
    return Join(lines, "\n");
}

} // namespace Quillmere
