// How papers are made up, and made to show an infraction.

#include "engine/Engine.h"
#include "engine/device/WallClock.h"
#include "game/play/vehicles/HumoParticulas.h"
#include "game/play/vehicles/papers/Denunciable.h"
#include "game/play/vehicles/papers/RandomPapers.h"
#include "game/play/vehicles/papers/VehicleData.h"

namespace Quillmere {

namespace {

// Brand and model are drawn apart from each other, so a pair such as BMW and Corolla can come up.
constexpr std::array kDriverNames{"Lucía Navarro", "Mateo Ibáñez", "Carmen Roldán", "Hugo Serrano",
                                  "Elena Vidal",   "Diego Molina", "Nuria Cabrera", "Iván Pardo"};
constexpr std::array kBrands{"Toyota", "Honda",    "Ford", "Chevrolet",  "Nissan",
                             "BMW",    "Mercedes", "Audi", "Volkswagen", "Hyundai"};
constexpr std::array kModels{"Corolla", "Civic", "Focus", "Cruze", "Sentra", "X3", "C-Class", "A4", "Golf", "Elantra"};

constexpr int kPlateGroupLength = 3;
constexpr int kLicenseDigits = 8;
constexpr int kYoungestDriver = 18;
constexpr int kOldestDriver = 69;

// Stands in when the year is no number, as with the default text "Año".
constexpr int kAssumedYear = 2020;
constexpr float kOldVehicleYears = 10;
constexpr int kInspectionValidYears = 4;
constexpr int kLicenseValidYears = 10;
constexpr int kTemplateOverdueMonths = 6;
constexpr int kMaxInspectionOverdueMonths = 35;
constexpr int kMaxLicenseOverdueMonths = 119;

// The upper bound is exclusive, so the count of names covers every value. This holds while the
// enumerators run from 0 without gaps and the list of names is as long as the enum.
template <class E>
E DrawValue() {
    return static_cast<E>(Rng().Between(0, Count(EnumNames(E{}))));
}

int DaysBetween(const Date& from, const Date& to) {
    return Saturate<int>(to.DayNumber() - from.DayNumber());
}

/// From 0 for a new vehicle to 1 for an old one.
float Oldness(const std::string& vehicleYear) {
    const auto built = static_cast<float>(ParseInt(vehicleYear).value_or(kAssumedYear));
    // Built 5 years before the current year gives 0.5; 10 years or more gives 1, and a year still
    // to come gives 0.
    return Clamp01((static_cast<float>(WallClock().Today().year) - built) / kOldVehicleYears);
}

/// A day before the next inspection is due at the latest. `lean`, from 0 to 1, draws it towards the earliest day.
std::string DrawInspectionDate(const Date& earliest, float lean) {
    const int days = DaysBetween(earliest, WallClock().Today().AddYears(kInspectionValidYears));
    // The exponent runs from 1 to 3. A draw of 0.5 stays 0.5 with a lean of 0, an even spread, but
    // becomes 0.125 with a lean of 1, an eighth of the way from the earliest day.
    const double fraction = std::pow(Rng().Value(), 1 + 2 * lean);
    return earliest.AddDays(FloorToInt(days * fraction)).Format(VehicleData::kDatePattern);
}

// Counts from tomorrow, so the licence is still valid today. The bound is exclusive, which makes
// the last possible expiry the day before today's date ten years on.
std::string DrawLicenseExpiry() {
    const Date today = WallClock().Today();
    const Date tomorrow = today.AddDays(1);
    const int days = DaysBetween(tomorrow, today.AddYears(kLicenseValidYears));
    return tomorrow.AddDays(Rng().Between(0, days)).Format(VehicleData::kDatePattern);
}

/// Always in an earlier month, since the sheet shows no days.
std::string DrawExpiredDate(int maxMonthsAgo) {
    const Date today = WallClock().Today();
    // Months are counted from the first of the month, because a day such as the 31st does not
    // exist in all of them.
    const Date monthStart{today.year, today.month, 1};
    return monthStart.AddMonths(-Rng().Between(1, maxMonthsAgo + 1)).Format(VehicleData::kDatePattern);
}

} // namespace

void VehicleData::IssuePapers() {
    GenerateRandomDataOnly();
    // Replaces the date just drawn, which may be overdue, by one from tomorrow on. It needs the
    // year that the call above has set.
    revisionDate = DrawInspectionDate(WallClock().Today().AddDays(1), 1 - Oldness(vehicleYear));

    const auto record = Get<Denunciable>();
    if (!record) return;
    // Comes before the two fields are read. The infraction is applied last, since it overwrites
    // papers that were made valid above.
    record->EnsureEvaluated();
    if (record->esDenunciable && record->denunciaAsignada) ShowInfraction(*record->denunciaAsignada);
}

void VehicleData::ShowInfraction(TipoDenuncia infraction) {
    switch (infraction) {
        case TipoDenuncia::Humos: GetOrAdd<HumoParticulas>(); break;
        case TipoDenuncia::SinMatricula: vehiclePlate = kNoPlate; break;
        case TipoDenuncia::RevisionCaducada: revisionDate = DrawExpiredDate(kMaxInspectionOverdueMonths); break;
        case TipoDenuncia::LicenciaCaducada: licenciaCaducidad = DrawExpiredDate(kMaxLicenseOverdueMonths); break;
        // Any other infraction leaves the papers as they were drawn.
        default: break;
    }
}

void VehicleData::GenerateRandomDataOnly() {
    GenerateRegistration();
    GenerateDriverAndDates();
}

void VehicleData::GenerateRandomData() {
    if (vehicleBrand.empty() || vehicleBrand == kUnsetBrand) vehicleBrand = Rng().Pick(kBrands);
    if (vehicleModel.empty() || vehicleModel == kUnsetModel) vehicleModel = Rng().Pick(kModels);
    // Rojo is the first value and the field's default, so it counts as unset; the draw may still
    // give Rojo again.
    if (vehicleColor == VehicleColor{}) vehicleColor = DrawValue<VehicleColor>();
    GenerateRegistration();
    vehicleType = DrawValue<VehicleType>();
    GenerateDriverAndDates();
}

// Has to run before GenerateDriverAndDates, which works out the vehicle's age from the year set
// here. A plate looks like "ABC-123".
void VehicleData::GenerateRegistration() {
    vehicleYear = std::to_string(RandomPapers::VehicleYear());
    vehiclePlate = RandomPapers::Letters(kPlateGroupLength) + "-";
    vehiclePlate += RandomPapers::Digits(kPlateGroupLength);
}

void VehicleData::GenerateDriverAndDates() {
    driverName = Rng().Pick(kDriverNames);
    driverLicense = RandomPapers::Digits(kLicenseDigits);
    driverAge = std::to_string(Rng().Between(kYoungestDriver, kOldestDriver + 1));
    // The range opens six months back, so a template can carry an overdue inspection.
    revisionDate = DrawInspectionDate(WallClock().Today().AddMonths(-kTemplateOverdueMonths), Oldness(vehicleYear));
    licenciaCaducidad = DrawLicenseExpiry();
}

} // namespace Quillmere
