#include "drive/GameState.h"

#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/device/Device.h"
#include "engine/scene/Scenes.h"

namespace Quillmere {

Json DescribeGameState() {
    Json state = Json::Object({{"scene", Scenes().CurrentName()},
                               {"timeScale", Clock().TimeScale()},
                               {"objects", AllObjects(Search::IncludeInactive).size()},
                               {"volume", Audio().volume},
                               {"vibrations", Device().VibrationCount()}});
    // WIRE(progression): balance

    // WIRE(match): during a match, mode, paused, over, clock, score, reputation

    // WIRE(tutorial): during a match, tutorialStep

    // WIRE(traffic): during a match, lights and vehicles

    // WIRE(incidents): during a match, accidents
    return state;
}

} // namespace Quillmere
