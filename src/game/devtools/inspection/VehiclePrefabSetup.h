#pragma once

#include <string>

#include "engine/scene/Template.h"
#include "game/play/vehicles/papers/VehicleData.h"

namespace Quillmere {

/// Writes sample papers into a car ("coche") and a lorry ("camion") template, for the rest of the run.
class VehiclePrefabSetup : public Component {
public:
    Template cochePrefab;
    Template camionPrefab;

    std::string cocheBrand = "Pimenta";
    std::string cocheModel = "Chispa";
    std::string cocheColor = "Azul";
    std::string cocheYear = "2022";
    std::string cochePlate = "ABC-123";
    VehicleData::VehicleType cocheType = VehicleData::VehicleType::Automovil;
    std::string cocheDriverName = "Marta Quintana";
    std::string cocheDriverLicense = "12345678";
    std::string cocheDriverAge = "35";

    std::string camionBrand = "Bisonte";
    std::string camionModel = "Carga";
    std::string camionColor = "Blanco";
    std::string camionYear = "2021";
    std::string camionPlate = "XYZ-789";
    VehicleData::VehicleType camionType = VehicleData::VehicleType::Camion;
    std::string camionDriverName = "Andrés Beltrán";
    std::string camionDriverLicense = "87654321";
    std::string camionDriverAge = "42";

    void SetupCochePrefab() const;
    void SetupCamionPrefab() const;
    void SetupBothPrefabs() const;
    void GenerateRandomDataForPrefabs() const;
    /// Takes the first loaded templates that have "Prefab" and "Coche" or "Camion" in their names.
    void FindPrefabsAutomatically();

    void Describe(Schema& schema) override;
};

} // namespace Quillmere
