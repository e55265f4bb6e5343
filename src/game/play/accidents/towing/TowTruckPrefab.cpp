/*
 * Gives an object the renderer and TowTruckController it lacks when it is created; a schema
 * command adds the controller and renames the object.
 */
#include "game/play/accidents/towing/TowTruckPrefab.h"

#include "engine/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "game/play/accidents/towing/TowTruckController.h"

namespace Quillmere::Accidents {

void TowTruckPrefab::OnCreate() {
    // Only a renderer added here turns yellow; one already present keeps its colour.
    if (!Get<SpriteRenderer>()) Object().Add<SpriteRenderer>()->color = Colors::kYellow;
    GetOrAdd<TowTruckController>();
}

void TowTruckPrefab::SetupAsTowTruckPrefab() const {
    Object().SetName(prefabName);
    GetOrAdd<TowTruckController>();
    Log::Info("[TowTruckPrefab] {} is set up as a tow truck", Name());
}

void TowTruckPrefab::Describe(Schema& schema) {
    schema.Field("prefabName", prefabName).Command("SetupAsTowTruckPrefab", [this] { SetupAsTowTruckPrefab(); });
}

} // namespace Quillmere::Accidents
