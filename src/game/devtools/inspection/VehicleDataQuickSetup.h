#pragma once

#include <optional>
#include <string>

#include "engine/scene/Component.h"

namespace Quillmere {

class VehicleData;

/// Sample papers for one family of vehicles. Only brand, model and colour reach a vehicle: the rest is drawn.
struct VehicleDataConfig {
    std::string brand = "Marca";
    std::string model = "Modelo";
    std::string color = "Color";
    std::string year = "2023";
    std::string plate = "ABC-123";
    std::string type = "Vehículo";
    std::string driverName = "Conductor";
    std::string driverLicense = "12345678";
    std::string driverAge = "30";

    void Describe(Schema& schema);
};

/// Fills in the papers of every object and loaded template that has "Coche" (car) or "Camion" (lorry) in its name.
class VehicleDataQuickSetup : public Component {
public:
    bool autoSetupOnStart = true;
    /// For a family without a configuration.
    bool generateRandomData = true;
    std::optional<VehicleDataConfig> cocheConfig = VehicleDataConfig{};
    std::optional<VehicleDataConfig> camionConfig = VehicleDataConfig{};

    void SetupVehiclePrefabs() const;
    void SetupCocheData();
    void SetupCamionData();
    void SetupBothVehicleData();

    void Describe(Schema& schema) override;

private:
    void OnStart() override;
    /// Absent for an object of neither family.
    Ref<VehicleData> FillPapers(SceneObject& object) const;
};

} // namespace Quillmere
