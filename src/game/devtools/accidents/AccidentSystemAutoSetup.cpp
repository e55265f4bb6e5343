#include "game/devtools/accidents/AccidentSystemAutoSetup.h"

#include "engine/Engine.h"
#include "engine/core/GuardedStep.h"
#include "game/devtools/accidents/AccidentManagerSetup.h"
#include "game/play/accidents/AccidentManager.h"

namespace Quillmere::Tools {

namespace {

constexpr const char* kRule = "=====================================";

void LogLines(std::initializer_list<const char*> lines) {
    for (const char* line : lines) Log::Write(LogLevel::Info, line);
}

} // namespace

void AccidentSystemAutoSetup::OnStart() {
    if (std::exchange(setupCompleteSystem, false)) SetupCompleteSystem();
    if (std::exchange(verifySystem, false)) VerifySystem();
    if (std::exchange(resetSystem, false)) ResetSystem();

    if (Find<Accidents::AccidentManager>()) {
        Log::Info("✅ Sistema de accidentes detectado y listo");
    } else {
        Log::Warning("⚠️ Sistema de accidentes no detectado. Usa 'Setup Complete System' para configurar");
    }
}

void AccidentSystemAutoSetup::SetupCompleteSystem() {
    LogLines({"🚀 INICIANDO CONFIGURACIÓN AUTOMÁTICA DEL SISTEMA DE ACCIDENTES...", kRule});
    if (!GuardedStep("❌ ERROR EN CONFIGURACIÓN", AccidentManagerSetup::FullSetup))
        return Log::Error("Revisa la Console para más detalles");
    LogLines({"✅ CONFIGURACIÓN COMPLETA EXITOSA", kRule, "📋 PRÓXIMOS PASOS:", "1. Ejecuta el juego para probar",
              "2. Toca vehículos para crear accidentes", "3. Mantén presionado para resolver accidentes"});
    VerifySystem();
}

void AccidentSystemAutoSetup::VerifySystem() {
    LogLines({"🔍 VERIFICANDO SISTEMA DE ACCIDENTES...", kRule});
    AccidentManagerSetup::VerifySetup();
}

void AccidentSystemAutoSetup::ResetSystem() {
    Log::Info("🔄 RESETEANDO SISTEMA DE ACCIDENTES...");
    Log::Warning("Reset solo funciona en el Editor");
}

void AccidentSystemAutoSetup::Describe(Schema& schema) {
    schema.Field("setupCompleteSystem", setupCompleteSystem)
        .Field("verifySystem", verifySystem)
        .Field("resetSystem", resetSystem);
    schema.Command("SetupCompleteSystem", SetupCompleteSystem)
        .Command("VerifySystem", VerifySystem)
        .Command("ResetSystem", ResetSystem);
}

} // namespace Quillmere::Tools
