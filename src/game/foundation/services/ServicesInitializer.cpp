/*
 * Runs the shared start-up of the online services as a single stored task, so callers that arrive
 * while it is running wait for the same one.
 */
#include "game/foundation/services/ServicesInitializer.h"

#include "engine/core/Local.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "game/foundation/services/ServiceFailure.h"
#include "online/OnlineServices.h"

namespace Quillmere::ServicesInitializer {

namespace {

struct StartUp {
    Task<> task;
};

Task<> InitializeInternalAsync() {
    if (Online().GetState() == OnlineServices::State::Uninitialized) {
        // A failure here does not end the start-up; the sign-in is still tried.
        if (const auto failure = co_await FailureOf(Online().Initialize()))
            Log::Warning("[Online] Falló la inicialización: {}", failure->message);
    }
    if (Online().IsSignedIn()) co_return;

    const auto failure = co_await FailureOf(Online().SignInAnonymously());
    if (!failure) co_return;
    // Recognised by the wording of the message, so a changed text would be logged as a warning
    // instead.
    if (failure->isAuthentication && ContainsIgnoringCase(failure->message, "already signing in")) {
        Log::Info("[Online] Ya hay un inicio de sesión en curso; se continúa sin error");
    } else {
        Log::Warning("[Online] Falló el inicio de sesión: {}", failure->message);
    }
}

} // namespace

Task<> EnsureAsync() {
    Task<>& task = Local<StartUp>().task;
    // For the first call to start anything, an empty task has to count as done without success.
    if (task.IsDone() && !task.Succeeded()) task = InitializeInternalAsync();
    return task;
}

} // namespace Quillmere::ServicesInitializer
