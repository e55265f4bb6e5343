#include "game/devtools/accidents/AccidentManagerSetup.h"

#include "engine/Engine.h"
#include "game/devtools/accidents/AccidentPrefabCreator.h"
#include "game/play/accidents/AccidentManager.h"

namespace Quillmere::Tools {

using Accidents::AccidentManager;

void AccidentManagerSetup::OnStart() {
    if (setupOnStart) SetupAccidentManager();
}

void AccidentManagerSetup::SetupAccidentManager() {
    Log::Warning("The running game cannot set the AccidentManager up: give it its templates in the scene's file");
}

void AccidentManagerSetup::CreateAccidentManagerObject() {
    if (Find<AccidentManager>()) {
        Log::Warning("AccidentManager already exists in scene");
        return;
    }
    AccidentManager::Ensure();
    Log::Info("AccidentManager object created; SetupAccidentManager comes next");
}

void AccidentManagerSetup::FullSetup() {
    Log::Info("Starting full accident system setup...");
    if (!Find<AccidentManager>()) CreateAccidentManagerObject();
    AccidentPrefabCreator::CreateAccidentPrefabs();
    SetupAccidentManager();
    const auto creator = Find<AccidentPrefabCreator>();
    if (creator && Contains(creator->Name(), "Temp")) creator->Object().Destroy();
    Log::Info("=== ACCIDENT SYSTEM SETUP COMPLETE ===");
}

void AccidentManagerSetup::VerifySetup() {
    Log::Info("=== ACCIDENT SYSTEM VERIFICATION ===");
    if (!Find<AccidentManager>()) {
        Log::Error("❌ AccidentManager not found");
        return;
    }
    Log::Info("✅ AccidentManager found");
    Log::Info("=== VERIFICATION COMPLETE ===");
}

void AccidentManagerSetup::Describe(Schema& schema) {
    schema.Field("setupOnStart", setupOnStart).Field("logDebugInfo", logDebugInfo);
    schema.Command("SetupAccidentManager", SetupAccidentManager)
        .Command("CreateAccidentManagerObject", CreateAccidentManagerObject);
    schema.Command("FullSetup", FullSetup).Command("VerifySetup", VerifySetup);
}

} // namespace Quillmere::Tools
