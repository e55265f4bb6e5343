/*
 * Brings up the online services and lets data collection begin when they are ready. The work runs
 * as a task that `OnCreate` does not wait for, so a failure is handled within it.
 */
#include "game/foundation/analytics/AnalyticsServiceBootstrap.h"

#include "game/foundation/services/ServiceFailure.h"
#include "game/foundation/services/ServicesInitializer.h"
#include "online/OnlineServices.h"

namespace Quillmere::Analytics {

void AnalyticsServiceBootstrap::OnCreate() {
    if (ClaimLastingInstance()) InitializeServicesAsync();
}

Task<> AnalyticsServiceBootstrap::InitializeServicesAsync() {
    if (const auto failure = co_await FailureOf(ServicesInitializer::EnsureAsync())) {
        Log::Warning("[Analytics] Falló la inicialización de los servicios en línea: {}", failure->message);
        co_return;
    }
    // Comes after the wait, as a failed start must not reach it.
    Online().GrantAnalyticsConsent();
    Log::Info("[Analytics] Inicializado; recogida de datos iniciada");
}

} // namespace Quillmere::Analytics
