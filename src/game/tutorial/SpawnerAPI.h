#pragma once

#include "engine/scene/Ref.h"

namespace Quillmere {
class VehicleController;
enum class TipoDenuncia;
} // namespace Quillmere

/// What the tutorial asks of the scene's spawner. Without one nothing happens, and no vehicle comes.
namespace Quillmere::Tutorial::SpawnerAPI {

enum Lane { kLeft, kCentre, kRight };

bool IsAvailable();
void StopSpawning();
void StartSpawning();
void ClearLane(Lane lane);
/// A reportable one smokes.
Ref<VehicleController> SpawnTutorialVehicle(Lane lane, bool denunciable);
Ref<VehicleController> SpawnWithType(Lane lane, TipoDenuncia tipo);
/// The same range for every lane.
void SetPerLaneDelaysSeconds(float minSeconds, float maxSeconds);

/// Forces emergency vehicles on or off in the tutorial's name, until the override is cleared.
void SetSpecialsOverride(bool enabled);
void ClearSpecialsOverride();
/// Keeps emergency vehicles away even if the override has been lost.
void ReaffirmSpecialsOff();

} // namespace Quillmere::Tutorial::SpawnerAPI
