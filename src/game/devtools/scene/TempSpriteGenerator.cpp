/*
 * Builds box-shaped vehicles in code. A colour index picks the paint, the paint is drawn into a
 * square texture with clear margins, and the sprite goes into a recipe that equips an object with
 * picture, collider, body and controller. The prefab method applies that same recipe to a fresh
 * object.
 */
#include "game/devtools/scene/TempSpriteGenerator.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "game/play/vehicles/VehicleController.h"

namespace Quillmere {

namespace {

/// Whether a column or a row lies in a centred bar; one world unit takes half the picture.
bool IsInBar(int pixel, float worldUnits, int side) {
    // With a side of 64, a width of 1 gives 32 pixels, 16 to 47, and a height of 2 fills all 64. A
    // negative size gives an empty bar, and one above 2 still fills the side.
    const int length = std::max(0, Saturate<int>(worldUnits * static_cast<float>(side) / 2));
    const int first = (side - length) / 2;
    return pixel >= first && pixel < first + length;
}

} // namespace

void TempSpriteGenerator::Describe(Schema& schema) {
    schema.Field("vehicleColors", vehicleColors).Field("spriteSize", spriteSize);
    schema.Field("vehicleWidth", vehicleWidth).Field("vehicleHeight", vehicleHeight);
    schema.Command("CreateTestVehicle", [this] { CreateTestVehicle(); });
}

Sprite TempSpriteGenerator::CreateVehicleSprite(int colorIndex) const {
    const int side = std::max(1, spriteSize);
    const Color paint = ColorAt(colorIndex);
    const auto pixelAt = [&](int x, int y) {
        return IsInBar(x, vehicleWidth, side) && IsInBar(y, vehicleHeight, side) ? paint : Colors::kClear;
    };
    return Sprite::FromTexture("PlaceholderVehicle", Texture::Generate(side, side, pixelAt));
}

Ref<SceneObject> TempSpriteGenerator::CreateVehiclePrefab(int colorIndex) const {
    const auto vehicle = SceneObject::Create(fmt::format("Vehicle_{}", colorIndex));
    VehicleRecipe(colorIndex)(*vehicle);
    return vehicle;
}

std::function<void(SceneObject&)> TempSpriteGenerator::VehicleRecipe(int colorIndex) const {
    // The sprite is drawn once, here, and captured by value with the size, so later changes to the
    // generator's fields do not reach a recipe already handed out.
    return [sprite = CreateVehicleSprite(colorIndex), size = Vec2{vehicleWidth, vehicleHeight}](SceneObject& vehicle) {
        const Vec2 ratio = size / sprite.Size();
        // The smaller ratio fits the whole picture into the size without stretching it.
        const float scale = std::min(ratio.x, ratio.y);
        vehicle.localScale = {scale, scale};
        vehicle.layer = Layer::Vehicles;

        const auto picture = vehicle.GetOrAdd<SpriteRenderer>();
        picture->sprite = sprite;
        picture->sortingLayer = SortingLayer::Vehicles;
        vehicle.GetOrAdd<BoxCollider>()->size = size;
        vehicle.GetOrAdd<Body>();
        vehicle.GetOrAdd<VehicleController>();
    };
}

Color TempSpriteGenerator::ColorAt(int colorIndex) const {
    const int count = Count(vehicleColors);
    // With six colours, 7 gives 1 and -1 gives (-1 + 6) % 6 = 5. The empty list is caught first,
    // since a remainder by 0 is undefined.
    return count == 0 ? Colors::kWhite : vehicleColors[(colorIndex % count + count) % count];
}

void TempSpriteGenerator::CreateTestVehicle() const {
    const int colorIndex = Rng().Between(0, Count(vehicleColors));
    Log::Info("Created test vehicle {}", CreateVehiclePrefab(colorIndex)->Name());
}

} // namespace Quillmere
