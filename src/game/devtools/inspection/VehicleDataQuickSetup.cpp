/*
 * Fills in the papers of cars and lorries, told apart by name. SetupVehiclePrefabs runs FillPapers
 * over the scene's objects and then over the prototypes of loaded templates, whose papers it also
 * passes on to their copies. The commands that set car or lorry data only replace the stored
 * configuration; SetupVehiclePrefabs must run afterwards for it to reach a vehicle.
 */
#include "game/devtools/inspection/VehicleDataQuickSetup.h"

#include "engine/Engine.h"
#include "engine/scene/Template.h"
#include "game/devtools/inspection/TemplatePapers.h"
#include "game/play/vehicles/papers/VehicleData.h"

namespace Quillmere {

void VehicleDataConfig::Describe(Schema& schema) {
    schema.Field("brand", brand).Field("model", model).Field("color", color);
    schema.Field("year", year).Field("plate", plate).Field("type", type);
    schema.Field("driverName", driverName).Field("driverLicense", driverLicense).Field("driverAge", driverAge);
}

void VehicleDataQuickSetup::Describe(Schema& schema) {
    schema.Field("autoSetupOnStart", autoSetupOnStart).Field("generateRandomData", generateRandomData);
    schema.Field("cocheConfig", cocheConfig).Field("camionConfig", camionConfig);
    schema.Command("SetupVehiclePrefabs", [this] { SetupVehiclePrefabs(); });
    schema.Command("SetupCocheData", [this] { SetupCocheData(); });
    schema.Command("SetupCamionData", [this] { SetupCamionData(); });
    schema.Command("SetupBothVehicleData", [this] { SetupBothVehicleData(); });
}

void VehicleDataQuickSetup::OnStart() {
    if (autoSetupOnStart) SetupVehiclePrefabs();
}

void VehicleDataQuickSetup::SetupVehiclePrefabs() const {
    for (const Ref<SceneObject>& object : AllObjects(Search::IncludeInactive)) FillPapers(*object);
    for (const Template& vehicle : Template::Loaded()) {
        // The empty result for other families also keeps templates without papers away from
        // PassPapersOnToCopies, which needs them.
        if (FillPapers(vehicle.Prototype())) PassPapersOnToCopies(vehicle);
    }
    Log::Info("[VehicleData] Configuración de vehículos completada");
}

Ref<VehicleData> VehicleDataQuickSetup::FillPapers(SceneObject& object) const {
    // The car test wins: a name that holds both words is treated as a car.
    const bool isCar = Contains(object.Name(), "Coche");
    if (!isCar && !Contains(object.Name(), "Camion")) return {};

    const auto papers = object.GetOrAdd<VehicleData>();
    // A configuration takes precedence over generateRandomData. With neither, the papers are added
    // if absent but not filled in.
    if (const auto& config = isCar ? cocheConfig : camionConfig) {
        // The type follows from the name; the configuration's own type is free text and is not
        // read here.
        const auto type = isCar ? VehicleData::VehicleType::Automovil : VehicleData::VehicleType::Camion;
        papers->SetVehicleData(config->brand, config->model, config->color, "", "", type);
        papers->GenerateRandomDataOnly();
    } else if (generateRandomData) {
        papers->GenerateRandomData();
    }
    return papers;
}

void VehicleDataQuickSetup::SetupCocheData() {
    // Values go by position, in the order of the struct's members. All are strings, so the
    // compiler will not notice two that are swapped.
    cocheConfig = {"Toyota", "Corolla", "Azul", "2022", "ABC-123", "Automóvil", "Marta Quintana", "12345678", "35"};
}

void VehicleDataQuickSetup::SetupCamionData() {
    camionConfig = {"Ford", "F-150", "Blanco", "2021", "XYZ-789", "Camión", "Andrés Beltrán", "87654321", "42"};
}

void VehicleDataQuickSetup::SetupBothVehicleData() {
    SetupCocheData();
    SetupCamionData();
}

} // namespace Quillmere
