/*
 * Keeps the papers of a vehicle and its driver as plain fields, which the setters replace a group
 * at a time. A colour may come as text, which ParseColor turns into a value. SetSirenActive stands
 * apart: it changes the siren's scene objects and none of the papers.
 */
#include "game/play/vehicles/papers/VehicleData.h"

#include "engine/Engine.h"

namespace Quillmere {

void VehicleData::Describe(Schema& schema) {
    schema.Field("vehicleBrand", vehicleBrand).Field("vehicleModel", vehicleModel);
    schema.Field("vehicleColor", vehicleColor).Field("vehicleType", vehicleType);
    schema.Field("vehicleYear", vehicleYear).Field("vehiclePlate", vehiclePlate);
    schema.Field("driverName", driverName).Field("driverLicense", driverLicense).Field("driverAge", driverAge);
    schema.Field("revisionDate", revisionDate).Field("licenciaCaducidad", licenciaCaducidad);
    schema.Field("isSpecialVehicle", isSpecialVehicle).Field("sirenLights", sirenLights);
    schema.Command("GenerateRandomData", [this] { GenerateRandomData(); });
    schema.Command("GenerateRandomDataOnly", [this] { GenerateRandomDataOnly(); });
}

void VehicleData::SetVehicleData(std::string brand, std::string model, VehicleColor color, std::string year,
                                 std::string plate, VehicleType type) {
    vehicleBrand = std::move(brand);
    vehicleModel = std::move(model);
    vehicleColor = color;
    vehicleYear = std::move(year);
    vehiclePlate = std::move(plate);
    vehicleType = type;
}

void VehicleData::SetVehicleData(std::string brand, std::string model, std::string_view color, std::string year,
                                 std::string plate, VehicleType type) {
    // ParseColor yields a VehicleColor, so this call goes to the other overload and not back to
    // itself. Text it does not know leaves the colour unchanged.
    SetVehicleData(std::move(brand), std::move(model), ParseColor(color), std::move(year), std::move(plate), type);
}

void VehicleData::SetDriverData(std::string name, std::string license, std::string age) {
    driverName = std::move(name);
    driverLicense = std::move(license);
    driverAge = std::move(age);
}

void VehicleData::SetSirenActive(bool active) const {
    // Logged only when switching on, since a vehicle without siren lights has nothing to switch
    // off.
    Log::InfoIf(active && sirenLights.empty(), "[VehicleData] {} no tiene luces de sirena", Name());
    for (const Ref<SceneObject>& light : sirenLights) {
        if (light) light->SetActive(active);
    }
}

// Accepts a colour's name in any case or its index as a number, so "0" gives the first colour. A
// number outside the list matches no index and falls through to the present colour, as an unknown
// name does.
VehicleData::VehicleColor VehicleData::ParseColor(std::string_view text) const {
    // Lower case comes first, so that "Marrón" is also found and loses its accent before the
    // comparison.
    const std::string name = ReplaceAll(ToLower(Trim(text)), "marrón", "marron");
    const std::optional<int> number = ParseInt(text);
    const auto names = EnumNames(vehicleColor);
    for (int i = 0; i < Count(names); ++i) {
        if (number == i || EqualsIgnoringCase(name, names[i])) return static_cast<VehicleColor>(i);
    }
    return vehicleColor;
}

} // namespace Quillmere
