/*
 * Checks the list of vehicle templates on demand and logs what it finds, without changing or
 * removing an entry.
 */
#include "game/play/vehicles/VehiclePrefabCatalog.h"

#include "engine/Engine.h"
#include "game/play/vehicles/VehicleController.h"

namespace Quillmere {

void VehiclePrefabCatalog::ValidatePrefabs() const {
    // An empty list ends the check here, so the closing message is not logged for it.
    if (vehiclePrefabs.empty()) return Log::Warning("VehiclePrefabCatalog: No hay prefabs asignados.");
    for (int index = 0; index < Count(); ++index) {
        const Template& prefab = vehiclePrefabs[index];
        // The empty slot is ruled out first, because the next branch looks inside the template and
        // reads its name.
        if (!prefab) {
            Log::Warning("VehiclePrefabCatalog: Prefab en índice {} es null.", index);
        } else if (!prefab.Get<VehicleController>()) {
            Log::Warning("VehiclePrefabCatalog: '{}' sin VehicleController.", prefab.Name());
            Log::Warning("El spawner puede no funcionar como se espera.");
        }
    }
    Log::InfoIf(verbose, "VehiclePrefabCatalog: Validación completada ({} prefabs).", Count());
}

void VehiclePrefabCatalog::Describe(Schema& schema) {
    schema.Field("vehiclePrefabs", vehiclePrefabs).Field("verbose", verbose);
    schema.Command("ValidatePrefabs", [this] { ValidatePrefabs(); });
}

} // namespace Quillmere
