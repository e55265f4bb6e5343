/*
 * Looks up fixed layer names in the Layer enum and logs the index of each, or a warning for a name
 * that is not there. Both commands are static and change nothing, so they can be repeated freely.
 */
#include "game/devtools/scene/LayerSetup.h"

#include "engine/Engine.h"

namespace Quillmere {

namespace {

void Report(std::string_view name) {
    if (const auto layer = ParseEnum<Layer>(name)) {
        Log::Info("Layer '{}' has index {}", name, static_cast<int>(*layer));
    } else {
        Log::Warning("Layer '{}' is missing: the default layer will be used", name);
    }
}

} // namespace

void LayerSetup::Describe(Schema& schema) {
    schema.Command("SetupLayers", SetupLayers).Command("TestLayerDetection", TestLayerDetection);
}

void LayerSetup::SetupLayers() {
    for (const char* name : {"Vehicles", "Checkpoint", "Road", "SpawnPoint"}) Report(name);
}

void LayerSetup::TestLayerDetection() {
    SetupLayers();
    Report("Default");
}

} // namespace Quillmere
