#pragma once

#include <optional>
#include <string>

#include "engine/scene/Component.h"

namespace Quillmere {

/// A vehicle record and a driver record of its own, made up or authored, with plain Spanish texts for both. It stands
/// apart from the papers on the inspection sheet and knows nothing of infractions.
class VehicleDocumentation : public Component {
public:
    struct VehicleData {
        std::string licensePlate;
        std::string model;
        std::string color;
        int year;
        std::string brand;

        void Describe(Schema& schema);
    };

    struct DriverData {
        std::string name;
        /// The identity number.
        std::string dni;
        std::string licenseNumber;
        std::string licenseExpiry;
        std::string address;

        void Describe(Schema& schema);
    };

    bool generateRandomData = true;
    /// Used while random generation is off.
    std::optional<VehicleData> customVehicleData;
    std::optional<DriverData> customDriverData;

    void GenerateRandomDocumentation();
    /// Asking for a record that is absent generates both.
    const VehicleData& GetVehicleData();
    const DriverData& GetDriverData();
    std::string GetVehicleInfoText();
    std::string GetDriverInfoText();

    /// These also switch random generation off.
    void SetCustomVehicleData(VehicleData record);
    void SetCustomDriverData(DriverData record);
    void EnableRandomDataGeneration();
    void DisableRandomDataGeneration() { generateRandomData = false; }

    void Describe(Schema& schema) override;

private:
    void OnStart() override;

    std::optional<VehicleData> _currentVehicleData;
    std::optional<DriverData> _currentDriverData;
};

} // namespace Quillmere
