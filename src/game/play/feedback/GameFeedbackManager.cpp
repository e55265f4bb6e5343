/*
 * Turns match events into popup texts and passes them to the one `GameFeedbackUI`. Most events go
 * through `ShowTop`, which shows a title, details and an optional extra line; the others call a
 * more specific popup method themselves. Texts are looked up by key, mostly with a Spanish
 * fallback, and then have their placeholders filled. The functions hold no state of their own, so
 * what is on screen is known only to the popups.
 */
#include "game/play/feedback/GameFeedbackManager.h"

#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "game/foundation/localization/UiText.h"
#include "game/play/vehicles/VehicleController.h"
#include "game/play/vehicles/papers/VehicleData.h"

namespace Quillmere::GameFeedbackManager {

namespace {

using Type = GameFeedbackUI::FeedbackType;

// The purpose is used only in the warning. Callers must check the result, which is null when no
// popups exist.
Ref<GameFeedbackUI> PopupsFor(std::string_view purpose) {
    const auto popups = GameFeedbackUI::Instance();
    Log::WarningIf(!popups, "GameFeedbackUI.Instance not found to show {}.", purpose);
    return popups;
}

// The views may point to temporaries of the caller, such as the joined string in
// `ShowEmergencyVehicleTimeout`, which last only until the call is over.
void ShowTop(std::string_view purpose, Type type, std::string_view title, std::string_view details,
             std::string_view extraInfo = {}) {
    if (const auto popups = PopupsFor(purpose)) popups->ShowFeedback(type, title, details, extraInfo);
}

/// A text with whole seconds in place of "{0}".
std::string UiTextWith(std::string_view key, std::string_view fallback, double number) {
    return FillPlaceholders(UiText(key, fallback), {FormatFixed(number, 0)});
}

/// A text that counts vehicles, in the form for that count, with the count in place of "{0}".
std::string UiTextCounting(std::string_view key, std::string_view fallback, int count) {
    // The count is used twice: to choose the form of the text and to fill the placeholder.
    return FillPlaceholders(UiTextForCount(key, fallback, count), {std::to_string(count)});
}

} // namespace

void ShowVehicleTimeoutPenalty(Ref<VehicleController> vehicle) {
    const auto popups = PopupsFor("vehicle timeout penalty");
    if (!popups) return;
    // Both an absent vehicle and one without `VehicleData` end in the fallback, which shows the
    // unknown-vehicle text as the brand and "?" as the model.
    if (const auto papers = vehicle ? vehicle->Get<VehicleData>() : nullptr) {
        popups->ShowVehicleTimeoutWarning(papers->vehicleBrand, papers->vehicleModel);
    } else {
        popups->ShowVehicleTimeoutWarning(UiText("vehicle_unknown"), "?");
    }
}

void ShowReputationRecovery() {
    ShowTop("reputation recovery", Type::Success, UiText("gameplay_reputation_recovered_title"),
            UiText("gameplay_reputation_recovered_body"), UiText("gameplay_reputation_plus1"));
}

void ShowJamPenalty(int pointsTaken) {
    ShowTop("jam penalty", Type::Warning, UiText("warning_jam_penalty_title", "Penalización por atasco"),
            UiText("warning_jam_penalty_detail", "Se aplicó penalización por atasco"),
            GameFeedbackUI::ReputationLossText(pointsTaken));
}

// Shown as a persistent popup, so it has no time of its own here and is taken down through
// `HideCongestionCounter`.
void ShowCongestionCounter(int remainingSeconds) {
    const auto popups = PopupsFor("congestion counter");
    if (!popups) return;
    const std::string details = UiText("warning_jam_detail", "Evita el atasco ({seconds}s)");
    // This text has a named placeholder, so it is filled by `ReplaceAll` and not by
    // `FillPlaceholders`. A negative time is shown as 0: both 0 and -2 give "(0s)" in the fallback
    // text.
    popups->ShowTopPersistent(Type::Jam, UiText("warning_jam_title", "¡Atasco!"),
                              ReplaceAll(details, "{seconds}", std::to_string(std::max(0, remainingSeconds))));
}

// Asks for the instance directly and not through `PopupsFor`, since having nothing to hide
// deserves no warning.
void HideCongestionCounter() {
    // A timed message has taken the counter's place, and must be left its time.
    if (const auto popups = GameFeedbackUI::Instance(); popups && !popups->IsTopTimedShowing())
        popups->HideTopFeedback();
}

// The log line comes after the check for popups, so it is written only when the warning was passed
// on.
void ShowLaneOvercrowdingPenalty(int lane, int vehicleCount) {
    const auto popups = PopupsFor("lane overcrowding penalty");
    if (!popups) return;
    popups->ShowLaneOvercrowdingWarning(lane, vehicleCount);
    Log::Info("[Feedback] Atasco en el carril {} con {} vehículos", lane, vehicleCount);
}

// The grace time is shown without decimals, so 10 seconds reads "10s" in the fallback text.
void ShowAccidentWarning(int vehicleCount, float graceSeconds) {
    ShowTop("accident warning", Type::Warning, UiText("accident_warning_title", "¡Accidente!"),
            UiTextCounting("accident_warning_detail", "Resuelve el accidente con {0} vehículos", vehicleCount),
            UiTextWith("accident_warning_timing", "Primera penalización en {0}s", graceSeconds));
}

void ShowAccidentPenalty(int /*vehicleCount*/, float accidentSeconds, int pointsTaken) {
    ShowTop("accident penalty", Type::Warning, UiText("accident_penalty_title", "Penalización por accidente"),
            UiTextWith("accident_penalty_detail", "Accidente ignorado durante {0}s", accidentSeconds),
            GameFeedbackUI::ReputationLossText(pointsTaken));
}

void ShowTowTruckStarted(int vehicleCount) {
    ShowTop("tow truck feedback", Type::Success, UiText("tow_truck_started_title", "Grúa en camino"),
            UiTextCounting("tow_truck_started_detail", "Recogiendo {0} vehículos del accidente", vehicleCount));
}

void ShowEmergencyVehicleSuccess(Ref<VehicleController> vehicle, float score, float /*remainingSeconds*/) {
    const auto popups = PopupsFor("emergency success");
    if (!popups) return;
    const std::string details =
        UiText("emergency_success_detail", "Servicio de emergencia de {vehicleName} completado");
    // The score is rounded for display: 150.4 is shown as "+150 puntos" with the fallback suffix.
    // The empty braces leave one argument at its empty value so that the title can follow it.
    popups->ShowCorrectDecision(ReplaceAll(details, "{vehicleName}", GetLocalizedVehicleName(vehicle)),
                                fmt::format("+{} {}", RoundToInt(score), UiText("points_suffix", "puntos")), {},
                                UiText("emergency_success_title", "¡MISIÓN CUMPLIDA!"));
    if (popups->leftFeedbackIcon && popups->emergencyExpiredSprite) {
        popups->leftFeedbackIcon->sprite = popups->emergencyExpiredSprite;
    }
}

void ShowEmergencyVehicleTimeout(Ref<VehicleController> vehicle, int pointsTaken) {
    ShowTop("emergency timeout", Type::EmergencyExpired, UiText("emergency_timeout_title", "EMERGENCIA EXPIRADA"),
            GetLocalizedVehicleName(vehicle) + " - " + UiText("emergency_timeout_detail", "Tiempo agotado"),
            GameFeedbackUI::ReputationLossText(pointsTaken));
}

// Unlike the overcrowding penalty, this logs the message even when there are no popups to show it.
void ShowGenericFeedback(Type type, std::string_view title, std::string_view details, std::string_view extraInfo) {
    ShowTop("generic feedback", type, title, details, extraInfo);
    Log::Info("[Feedback] {}: {} - {}", NameOf(type), title, details);
}

// Builds the text key from the object's name, so renaming a vehicle template also changes the key
// that is looked up.
std::string GetLocalizedVehicleName(Ref<VehicleController> vehicle) {
    if (!vehicle) return "Vehículo desconocido";
    // The template suffixes must go before the key is made: "AmbulancePrefab(Clone)" becomes
    // "Ambulance", which gives the key "emergency_vehicle_ambulance" and is itself the fallback
    // text.
    const std::string name(Trim(ReplaceAll(ReplaceAll(vehicle->Name(), "Prefab", ""), "(Clone)", "")));
    return UiText("emergency_vehicle_" + ToLower(name), name);
}

} // namespace Quillmere::GameFeedbackManager
