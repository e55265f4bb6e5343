/*
 * Writes the papers held in its fields into a car template and a lorry template. The slots are
 * filled through the schema or by FindPrefabsAutomatically, and a setup command writes nothing to
 * a slot that is still empty. Each write goes to the prototype first, and PassPapersOnToCopies
 * then hands the result to later copies. Nothing runs by itself at start.
 */
#include "game/devtools/inspection/VehiclePrefabSetup.h"

#include "engine/Engine.h"
#include "game/devtools/inspection/TemplatePapers.h"

namespace Quillmere {

namespace {

// The nouns serve the log messages only. The lorry's has an accent, while template names are
// searched for "Camion", so the two cannot share a constant.
constexpr std::string_view kCarNoun = "coche";
constexpr std::string_view kLorryNoun = "camión";

// Holds the steps common to both vehicles, while the callback supplies the values. The callback
// has to run before PassPapersOnToCopies, which reads the prototype's papers as they then stand.
void WritePapers(const Template& vehicle, std::string_view noun, const std::function<void(VehicleData&)>& write) {
    if (!vehicle) return Log::Error("Prefab del {} no asignado", noun);
    write(*vehicle.Prototype().GetOrAdd<VehicleData>());
    PassPapersOnToCopies(vehicle);
    Log::Info("Prefab del {} configurado correctamente", noun);
}

void FillSlot(Template& slot, std::string_view nameFragment, std::string_view noun) {
    for (const Template& candidate : Template::Loaded()) {
        // Both fragments are required, in either order: "CochePrefab" and "Prefab_Coche" fit,
        // "Coche" alone does not. The first fit ends the search.
        if (!Contains(candidate.Name(), nameFragment) || !Contains(candidate.Name(), "Prefab")) continue;
        slot = candidate;
        return Log::Info("Prefab del {} encontrado: {}", noun, slot.Name());
    }
    // A slot that was filled earlier keeps its template when the search finds nothing, and then
    // there is no warning.
    Log::WarningIf(!slot, "No se encontró el prefab del {}", noun);
}

} // namespace

void VehiclePrefabSetup::Describe(Schema& schema) {
    schema.Field("cochePrefab", cochePrefab).Field("camionPrefab", camionPrefab);

    schema.Field("cocheBrand", cocheBrand).Field("cocheModel", cocheModel).Field("cocheColor", cocheColor);
    schema.Field("cocheYear", cocheYear).Field("cochePlate", cochePlate).Field("cocheType", cocheType);
    schema.Field("cocheDriverName", cocheDriverName).Field("cocheDriverLicense", cocheDriverLicense);
    schema.Field("cocheDriverAge", cocheDriverAge);

    schema.Field("camionBrand", camionBrand).Field("camionModel", camionModel).Field("camionColor", camionColor);
    schema.Field("camionYear", camionYear).Field("camionPlate", camionPlate).Field("camionType", camionType);
    schema.Field("camionDriverName", camionDriverName).Field("camionDriverLicense", camionDriverLicense);
    schema.Field("camionDriverAge", camionDriverAge);

    schema.Command("SetupCochePrefab", [this] { SetupCochePrefab(); });
    schema.Command("SetupCamionPrefab", [this] { SetupCamionPrefab(); });
    schema.Command("SetupBothPrefabs", [this] { SetupBothPrefabs(); });
    schema.Command("GenerateRandomDataForPrefabs", [this] { GenerateRandomDataForPrefabs(); });
    schema.Command("FindPrefabsAutomatically", [this] { FindPrefabsAutomatically(); });
}

void VehiclePrefabSetup::SetupCochePrefab() const {
    WritePapers(cochePrefab, kCarNoun, [this](VehicleData& papers) {
        papers.SetVehicleData(cocheBrand, cocheModel, cocheColor, cocheYear, cochePlate, cocheType);
        papers.SetDriverData(cocheDriverName, cocheDriverLicense, cocheDriverAge);
    });
}

void VehiclePrefabSetup::SetupCamionPrefab() const {
    WritePapers(camionPrefab, kLorryNoun, [this](VehicleData& papers) {
        papers.SetVehicleData(camionBrand, camionModel, camionColor, camionYear, camionPlate, camionType);
        papers.SetDriverData(camionDriverName, camionDriverLicense, camionDriverAge);
    });
}

void VehiclePrefabSetup::SetupBothPrefabs() const {
    SetupCochePrefab();
    SetupCamionPrefab();
    // Logged only when both slots are filled; otherwise WritePapers has already logged an error
    // for the empty one.
    Log::InfoIf(cochePrefab && camionPrefab, "Ambos prefabs configurados correctamente");
}

void VehiclePrefabSetup::GenerateRandomDataForPrefabs() const {
    for (const Template& vehicle : {cochePrefab, camionPrefab}) {
        // An empty slot is passed over silently here, unlike in WritePapers, so one template can
        // be randomised without the other.
        if (!vehicle) continue;
        // The draw is made on the prototype, so the call below hands on that one result.
        vehicle.Prototype().GetOrAdd<VehicleData>()->GenerateRandomData();
        PassPapersOnToCopies(vehicle);
    }
    Log::Info("Datos aleatorios generados para ambos prefabs");
}

void VehiclePrefabSetup::FindPrefabsAutomatically() {
    FillSlot(cochePrefab, "Coche", kCarNoun);
    FillSlot(camionPrefab, "Camion", kLorryNoun);
}

} // namespace Quillmere
