#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Names.h"
#include "engine/scene/Component.h"
#include "game/play/vehicles/papers/TipoDenuncia.h"

namespace Quillmere {

/// The papers of a vehicle and its driver, and the two texts that the inspection sheet makes of them. Brand, model,
/// colour and type come from the template; `IssuePapers` fills in the rest.
class VehicleData : public Component {
public:
    enum class VehicleType { Automovil, Camion, Moto, Autobus, Furgoneta, Otro };
    friend constexpr auto EnumNames(VehicleType) {
        return std::array{"Automovil", "Camion", "Moto", "Autobus", "Furgoneta", "Otro"};
    }

    enum class VehicleColor { Rojo, Azul, Verde, Blanco, Negro, Gris, Plateado, Amarillo, Naranja, Marron };
    friend constexpr auto EnumNames(VehicleColor) {
        return std::array{"Rojo", "Azul",     "Verde",    "Blanco",  "Negro",
                          "Gris", "Plateado", "Amarillo", "Naranja", "Marron"};
    }

    /// The values of the vehicle text, as they are shown.
    struct VehicleInfo {
        std::string LocalizedType;
        std::string Brand;
        std::string Model;
        std::string LocalizedColor;
        std::string Year;
        std::string Plate;
        std::string NextRevision;
    };

    static constexpr std::string_view VehiclesTable = "Vehicles";
    static constexpr std::string_view TypePrefix = "vehicle_type_";
    static constexpr std::string_view ColorPrefix = "color_";
    static constexpr std::string_view kDatePattern = "dd/MM/yyyy";
    static constexpr std::string_view kNoPlate = "------";
    static constexpr std::string_view kUnsetBrand = "Marca";
    static constexpr std::string_view kUnsetModel = "Modelo";

    std::string vehicleBrand{kUnsetBrand};
    std::string vehicleModel{kUnsetModel};
    VehicleColor vehicleColor = VehicleColor::Rojo;
    std::string driverName = "Conductor";
    std::string driverLicense = "Licencia";
    std::string driverAge = "Edad";
    std::string vehicleYear = "Año";
    std::string vehiclePlate = "Matrícula";
    VehicleType vehicleType = VehicleType::Automovil;
    /// The next inspection and the licence's expiry, in `kDatePattern`.
    std::string revisionDate;
    std::string licenciaCaducidad;
    /// An emergency vehicle.
    bool isSpecialVehicle = false;
    std::vector<Ref<SceneObject>> sirenLights;

    /// For a vehicle that is starting: valid random papers, then whatever shows its infraction.
    void IssuePapers();
    /// Random papers that keep brand, model, colour and type. The inspection may be overdue.
    void GenerateRandomDataOnly();
    /// For a template: also draws a type, and the brand, model and colour that are still unset.
    void GenerateRandomData();

    void SetVehicleData(std::string brand, std::string model, VehicleColor color, std::string year, std::string plate,
                        VehicleType type);
    void SetVehicleData(std::string brand, std::string model, std::string_view color, std::string year,
                        std::string plate, VehicleType type);
    void SetDriverData(std::string name, std::string license, std::string age);
    void SetRevisionDate(std::string date) { revisionDate = std::move(date); }
    void SetLicenciaCaducidad(std::string date) { licenciaCaducidad = std::move(date); }
    void SetSirenActive(bool active) const;
    /// A colour's name in any letter case, or its number; the present colour for any other text.
    VehicleColor ParseColor(std::string_view text) const;

    bool IsSpecialVehicle() const { return isSpecialVehicle; }
    const std::string& GetBrand() const { return vehicleBrand; }
    const std::string& GetModel() const { return vehicleModel; }
    const std::string& GetVehicleYear() const { return vehicleYear; }
    std::string_view GetVehicleType() const { return NameOf(vehicleType); }

    // In the selected language.
    std::string GetVehicleInfoText() const;
    std::string GetDriverInfoText() const;
    const std::string& GetLocalizedType() const;
    const std::string& GetLocalizedColor() const;
    const std::string& GetColor() const { return GetLocalizedColor(); }
    /// The type and the colour.
    std::pair<std::string, std::string> LocalizeVehicles() const;
    void InvalidateLocalizationCache() { _localized.reset(); }

    /// A value's key in the table of vehicles.
    static std::string GetEnumDescription(VehicleType type);
    static std::string GetEnumDescription(VehicleColor color);

    void Describe(Schema& schema) override;

private:
    /// Texts, with what they were made for.
    struct Localized {
        std::string localeCode;
        VehicleType type;
        VehicleColor color;
        std::string typeText;
        std::string colorText;
    };

    const Localized& UpdateLocalizationCacheIfNeeded() const;
    VehicleInfo GetVehicleInfo() const;

    void GenerateRegistration();
    void GenerateDriverAndDates();
    void ShowInfraction(TipoDenuncia infraction);

    mutable std::optional<Localized> _localized;
};

} // namespace Quillmere
