#pragma once

#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "game/play/vehicles/papers/VehicleData.h"

namespace Quillmere {

class Template;
class TempSpriteGenerator;
class VehiclePrefabCatalog;

/// Equips a bare development scene so that it runs traffic: the core managers and, if there are no vehicle templates,
/// six placeholders.
class SceneSetup : public Component {
public:
    bool setupOnStart = true;
    /// Found or made when it is not set.
    Ref<VehiclePrefabCatalog> prefabCatalog;
    /// Brand, model, colour and type of each placeholder. Any of the lists may stop short.
    std::vector<std::string> marcas;
    std::vector<std::string> modelos;
    std::vector<std::string> colores;
    std::vector<VehicleData::VehicleType> tipos;

    /// A custom placeholder. Scenes may describe one, but nothing builds it.
    std::string prefabName = "NuevoVehiculo";
    Vec2 prefabSize{2, 2};
    Sprite prefabSprite;
    std::string marca = "Marca";
    std::string modelo = "Modelo";
    std::string color = "Color";
    VehicleData::VehicleType tipo{};

    void SetupScene();
    static void ApplyRetroStyleToButtons();
    /// A dark backdrop for the placeholders to drive on.
    static void CreateTestEnvironment();

    void Describe(Schema& schema) override;

private:
    void OnStart() override;

    void FillCatalog() const;
    Template MakePlaceholder(const TempSpriteGenerator& generator, int index) const;
};

} // namespace Quillmere
