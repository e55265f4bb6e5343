/*
 * Adds what can go wrong on the road to the registry: accidents, the tow trucks that clear them,
 * and the timers of emergencies.
 */
#include "app/registry/Registry.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/play/accidents/AccidentAudioManager.h"
#include "game/play/accidents/AccidentController.h"
#include "game/play/accidents/AccidentManager.h"
#include "game/play/accidents/AccidentPrefab.h"
#include "game/play/accidents/VehicleAccidentBehavior.h"
#include "game/play/accidents/VehicleAccidentDetector2D.h"
#include "game/play/accidents/towing/TowTruckCallManager.h"
#include "game/play/accidents/towing/TowTruckCallUI.h"
#include "game/play/accidents/towing/TowTruckController.h"
#include "game/play/accidents/towing/TowTruckPrefab.h"
#include "game/play/emergencies/EmergencySystemInitializer.h"
#include "game/play/emergencies/EmergencyTimerManager.h"
#include "game/play/emergencies/VehicleSpecialTimer.h"
#include "game/play/emergencies/overlay/SpecialTimerManager.h"
#include "game/play/emergencies/overlay/SpecialTimerUI.h"
#include "game/play/emergencies/overlay/SpecialTimerUIPrefab.h"

namespace Quillmere {

// The using directive holds only inside this function and lets names from Accidents stand beside
// those of Quillmere. A name declared in both would be ambiguous and would not compile.
void RegisterIncidentComponents(ComponentRegistry& registry) {
    using namespace Accidents;
    // VehicleSpecialSirenController comes from the same emergencies folder but is registered with
    // the traffic components, so look there before adding it here.
    registry.Add<EmergencyTimerManager, EmergencySystemInitializer, VehicleSpecialTimer>();
    registry.Add<SpecialTimerManager, SpecialTimerUI, SpecialTimerUIPrefab>();
    registry.Add<VehicleAccidentBehavior, VehicleAccidentDetector2D>();
    registry.Add<AccidentManager, AccidentController, AccidentPrefab, AccidentAudioManager>();
    registry.Add<TowTruckCallManager, TowTruckCallUI, TowTruckController, TowTruckPrefab>();
}

} // namespace Quillmere
