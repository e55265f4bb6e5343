#include "game/devtools/accidents/AccidentPrefabCreator.h"

#include "engine/Engine.h"
#include "game/play/accidents/AccidentManager.h"

namespace Quillmere::Tools {

void AccidentPrefabCreator::OnStart() {
    if (createPrefabsOnStart) CreateAccidentPrefabs();
}

void AccidentPrefabCreator::CreateAccidentPrefabs() {
    Log::Warning("The running game cannot create templates: author them under templates/Accidents");
}

void AccidentPrefabCreator::TestFindAccidentManager() {
    if (const auto manager = Find<Accidents::AccidentManager>()) {
        Log::Info("AccidentManager found; site template assigned: {}, tow truck template assigned: {}",
                  static_cast<bool>(manager->accidentPrefab), static_cast<bool>(manager->towTruckPrefab));
    } else {
        Log::Warning("AccidentManager not found in scene");
    }
}

void AccidentPrefabCreator::Describe(Schema& schema) {
    schema.Field("createPrefabsOnStart", createPrefabsOnStart);
    schema.Field("accidentColor", accidentColor).Field("accidentSize", accidentSize);
    schema.Field("towTruckColor", towTruckColor).Field("towTruckSize", towTruckSize);
    schema.Command("CreateAccidentPrefabs", CreateAccidentPrefabs)
        .Command("TestFindAccidentManager", TestFindAccidentManager);
}

} // namespace Quillmere::Tools
