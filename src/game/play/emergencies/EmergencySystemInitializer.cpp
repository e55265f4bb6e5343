/*
 * Creates the EmergencyTimerManager if there is no instance, either on creation when
 * _autoInitialize is set or through the ForceInitialize command.
 */
#include "game/play/emergencies/EmergencySystemInitializer.h"

#include "engine/Engine.h"
#include "game/play/emergencies/EmergencyTimerManager.h"

namespace Quillmere {

void EmergencySystemInitializer::InitializeEmergencySystem() {
    // With a manager already present, a call only writes the closing log line, so it can be
    // repeated.
    if (!EmergencyTimerManager::Instance()) {
        EmergencyTimerManager::Ensure();
        Log::Info("[EmergencySystem] EmergencyTimerManager inicializado correctamente");
    }
    Log::Info("[EmergencySystem] Sistema de emergencia optimizado inicializado");
}

void EmergencySystemInitializer::OnCreate() {
    if (_autoInitialize) InitializeEmergencySystem();
}

void EmergencySystemInitializer::Describe(Schema& schema) {
    schema.Field("autoInitialize", _autoInitialize).Command("ForceInitialize", ForceInitialize);
}

} // namespace Quillmere
