#pragma once

#include <functional>
#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace Quillmere {

class Sprite;

/// Makes placeholder vehicles: coloured boxes that drive. A colour index wraps around the list of colours.
class TempSpriteGenerator : public Component {
public:
    std::vector<Color> vehicleColors{Colors::kRed,    Colors::kBlue, Colors::kGreen,
                                     Colors::kYellow, Colors::kCyan, Colors::kMagenta};
    /// The side of the square picture, in pixels.
    int spriteSize = 64;
    float vehicleWidth = 1;
    float vehicleHeight = 2;

    Sprite CreateVehicleSprite(int colorIndex) const;
    /// A new vehicle in the scene, at the origin.
    Ref<SceneObject> CreateVehiclePrefab(int colorIndex) const;
    /// What turns a bare object into such a vehicle. It stays good after the generator has gone.
    std::function<void(SceneObject&)> VehicleRecipe(int colorIndex) const;

    void Describe(Schema& schema) override;

private:
    Color ColorAt(int colorIndex) const;
    void CreateTestVehicle() const;
};

} // namespace Quillmere
