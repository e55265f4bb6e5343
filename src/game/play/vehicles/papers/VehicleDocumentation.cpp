/*
 * Holds one vehicle record and one driver record, and fills them from fixed Spanish word lists or
 * from authored values. On start the random switch decides: on, both records are drawn; off, the
 * authored ones are copied in where present. The getters draw both records if the one asked for is
 * still absent, and the text methods go through the getters, so they can be called before the
 * start. Setting a record in code turns the switch off, which keeps the start from drawing over
 * it.
 */
#include "game/play/vehicles/papers/VehicleDocumentation.h"

#include "engine/Engine.h"
#include "game/play/vehicles/papers/RandomPapers.h"

namespace Quillmere {

namespace {

constexpr std::array kModels{"Corolla", "Civic", "Focus", "Golf", "3 Series", "C-Class", "A4",     "León",
                             "Megane",  "Clio",  "208",   "C3",   "Ibiza",    "Polo",    "Fiesta", "Yaris"};
// Plain texts rather than the VehicleColor values of the inspection papers, so colours without a
// value there, such as Dorado, can appear.
constexpr std::array kColors{"Blanco", "Negro",  "Gris",    "Azul",     "Rojo", "Verde",  "Plateado",
                             "Dorado", "Marrón", "Naranja", "Amarillo", "Rosa", "Morado", "Turquesa"};
constexpr std::array kBrands{"Toyota",  "Honda",   "Ford",    "Volkswagen", "BMW",  "Mercedes", "Audi", "Seat",
                             "Renault", "Peugeot", "Citroën", "Fiat",       "Opel", "Hyundai",  "Kia",  "Nissan"};
constexpr std::array kGivenNames{"Alba",  "Bruno", "Clara", "Daniel", "Eva",    "Felipe", "Gloria", "Héctor",
                                 "Irene", "Jorge", "Laura", "Marcos", "Noelia", "Óscar",  "Paula",  "Raúl"};
constexpr std::array kSurnames{"Alonso",   "Blanco",  "Castro", "Delgado", "Esteban", "Flores", "Gil",    "Herrera",
                               "Iglesias", "Jiménez", "Lozano", "Marín",   "Núñez",   "Ortega", "Prieto", "Rubio"};
constexpr std::array kStreets{
    "Calle Mayor",    "Avenida Principal", "Plaza España",     "Calle Real",    "Avenida de la Constitución",
    "Calle San José", "Plaza Mayor",       "Avenida Libertad", "Calle del Sol", "Plaza de la Paz"};
constexpr std::array kCities{"Madrid", "Barcelona", "Valencia", "Sevilla", "Zaragoza",   "Málaga",
                             "Murcia", "Bilbao",    "Alicante", "Córdoba", "Valladolid", "Vigo",
                             "Gijón",  "Oviedo",    "Santiago", "Pamplona"};

constexpr int kPlateLetters = 2;
constexpr int kPlateDigits = 4;
constexpr int kIdentityDigits = 8;
constexpr int kLicenseDigits = 10;
// The years are fixed and do not move with the clock, unlike the dates on the inspection papers.
constexpr int kFirstExpiryYear = 2024;
constexpr int kLastExpiryYear = 2029;
constexpr int kMonthsPerYear = 12;
// Each month has at least 28 days, so any day drawn fits any month, leap year or not.
constexpr int kDaysInEveryMonth = 28;
constexpr int kHighestHouseNumber = 99;

// The letters are drawn in a statement of their own because C++ leaves the order of the operands
// of + open. The members of a braced list are evaluated in order, so the whole sequence of draws
// is fixed.
VehicleDocumentation::VehicleData DrawVehicle() {
    const std::string letters = RandomPapers::Letters(kPlateLetters);
    return {.licensePlate = letters + " " + RandomPapers::Digits(kPlateDigits),
            .model = Rng().Pick(kModels),
            .color = Rng().Pick(kColors),
            .year = RandomPapers::VehicleYear(),
            .brand = Rng().Pick(kBrands)};
}

// Year, month and day are drawn in that order, one draw to a statement. Day 5, month 3 and year
// 2026 give "05/03/2026".
std::string DrawExpiry() {
    const int year = Rng().Between(kFirstExpiryYear, kLastExpiryYear + 1);
    const int month = Rng().Between(1, kMonthsPerYear + 1);
    return fmt::format("{:02}/{:02}/{}", Rng().Between(1, kDaysInEveryMonth + 1), month, year);
}

// Gives a text such as "Calle Mayor, 12, Sevilla". Street and city are drawn ahead of the number,
// since the order in which arguments are evaluated is not fixed.
std::string DrawAddress() {
    const char* street = Rng().Pick(kStreets);
    const char* city = Rng().Pick(kCities);
    return fmt::format("{}, {}, {}", street, Rng().Between(1, kHighestHouseNumber + 1), city);
}

VehicleDocumentation::DriverData DrawDriver() {
    const std::string givenName = Rng().Pick(kGivenNames);
    return {.name = givenName + " " + Rng().Pick(kSurnames),
            .dni = RandomPapers::Digits(kIdentityDigits) + "X",
            .licenseNumber = RandomPapers::Digits(kLicenseDigits),
            .licenseExpiry = DrawExpiry(),
            .address = DrawAddress()};
}

} // namespace

void VehicleDocumentation::VehicleData::Describe(Schema& schema) {
    schema.Field("licensePlate", licensePlate).Field("model", model).Field("color", color);
    schema.Field("year", year).Field("brand", brand);
}

void VehicleDocumentation::DriverData::Describe(Schema& schema) {
    schema.Field("name", name).Field("dni", dni).Field("licenseNumber", licenseNumber);
    schema.Field("licenseExpiry", licenseExpiry).Field("address", address);
}

// Describes the switch and the authored records but not the current ones, which are made anew on
// start or on demand.
void VehicleDocumentation::Describe(Schema& schema) {
    schema.Field("generateRandomData", generateRandomData);
    schema.Field("customVehicleData", customVehicleData).Field("customDriverData", customDriverData);
    schema.Command("GenerateRandomDocumentation", [this] { GenerateRandomDocumentation(); });
}

void VehicleDocumentation::OnStart() {
    // Replaces both records, including any that a getter drew before the start, so a text read
    // earlier may no longer match.
    if (generateRandomData) return GenerateRandomDocumentation();
    // A record that was set in code before the start stays.
    if (customVehicleData) _currentVehicleData = customVehicleData;
    // Each record is treated on its own. If only one ends up set, asking for the other draws both
    // and replaces the one that was set, so supply both when neither should be random.
    if (customDriverData) _currentDriverData = customDriverData;
}

void VehicleDocumentation::GenerateRandomDocumentation() {
    _currentVehicleData = DrawVehicle();
    _currentDriverData = DrawDriver();
    Log::Info("Documentación generada para {}", Name());
}

// Generation fills both records, which makes the dereference valid. The reference stays bound to
// the member, so a later generation or setter changes what it shows.
const VehicleDocumentation::VehicleData& VehicleDocumentation::GetVehicleData() {
    if (!_currentVehicleData) GenerateRandomDocumentation();
    return *_currentVehicleData;
}

const VehicleDocumentation::DriverData& VehicleDocumentation::GetDriverData() {
    if (!_currentDriverData) GenerateRandomDocumentation();
    return *_currentDriverData;
}

// Not const, like the getter it calls, because reading may first have to draw the records.
std::string VehicleDocumentation::GetVehicleInfoText() {
    const VehicleData& vehicle = GetVehicleData();
    return fmt::format("VEHÍCULO\nMatrícula: {}\nMarca: {}\nModelo: {}\nColor: {}\nAño: {}", vehicle.licensePlate,
                       vehicle.brand, vehicle.model, vehicle.color, vehicle.year);
}

std::string VehicleDocumentation::GetDriverInfoText() {
    const DriverData& driver = GetDriverData();
    return fmt::format("CONDUCTOR\nNombre: {}\nDNI: {}\nLicencia: {}\nVálida hasta: {}\nDirección: {}", driver.name,
                       driver.dni, driver.licenseNumber, driver.licenseExpiry, driver.address);
}

void VehicleDocumentation::SetCustomVehicleData(VehicleData record) {
    _currentVehicleData = std::move(record);
    // Without this, a record set before the start would be replaced by OnStart.
    generateRandomData = false;
}

void VehicleDocumentation::SetCustomDriverData(DriverData record) {
    _currentDriverData = std::move(record);
    generateRandomData = false;
}

// Draws at once and so discards records set by code. DisableRandomDataGeneration, in contrast,
// only clears the switch and keeps the current records.
void VehicleDocumentation::EnableRandomDataGeneration() {
    generateRandomData = true;
    GenerateRandomDocumentation();
}

} // namespace Quillmere
