/*
 * ShowDecisionResult turns a judged vehicle into one popup, testing the special cases first: an
 * excused vehicle passed, an excused vehicle reported, any other wrong verdict, then a correct
 * pass and a correct report. The remaining functions supply the reason, the points and the streak
 * line for it. PointsForCorrectDecision is also what the inspection sheet awards, so score and
 * popup share one formula. The streak comes from ReputationManager, which may be absent.
 */
#include "game/play/inspection/DecisionFeedback.h"

#include "engine/Engine.h"
#include "game/foundation/analytics/Analytics.h"
#include "game/foundation/localization/UiText.h"
#include "game/foundation/ui/feedback/GameFeedbackUI.h"
#include "game/play/inspection/ReputationManager.h"
#include "game/play/vehicles/VehicleController.h"
#include "game/play/vehicles/papers/DecisionRule.h"
#include "game/play/vehicles/papers/Denunciable.h"

namespace Quillmere::DecisionFeedback {

namespace {

constexpr float kMaxBonusPoints = 10;
// The bonus grows as time runs out, so the range is given backwards, from the larger number of
// seconds to the smaller.
constexpr float kNoBonusFromSecondsLeft = 10;
constexpr float kFullBonusAtSecondsLeft = 1;

std::optional<TipoDenuncia> InfractionOf(Ref<Denunciable> denunciable) {
    // The flag decides: an infraction assigned to a vehicle that is not reportable is ignored.
    return denunciable && denunciable->esDenunciable ? denunciable->denunciaAsignada : std::nullopt;
}

std::string StreakLine() {
    const int streak = GetConsecutiveDecisionsForDisplay();
    if (streak <= 0) return {};
    // No null check is needed here, as the streak can only be above 0 when the manager exists.
    const int required = ReputationManager::Instance()->requiredConsecutiveCorrectDecisions;
    // With 3 required, a streak of 2 reads "2/3" after the prefix, and a streak of 3 shows the
    // reputation gain instead.
    if (streak >= required) return std::string(GameFeedbackUI::kReputationGained);
    return fmt::format("{} {}/{}", UiText("streak_prefix"), streak, required);
}

void ShowExcusedLampPassed(GameFeedbackUI& popups) {
    // A pass that is neither rewarded nor punished: the event carries a bonus of 0 and the popup
    // says that there are no points.
    Analytics::Track("fine_lights_neutral", {{"result", "neutral"}, {"time_invalid", true}, {"bonus_brevins", 0}});
    popups.ShowCorrectDecision(UiText("neutral_lights_invalid_detected"), UiText("neutral_no_points"), {});
}

/// The report is wrong, and has cost its point like any other wrong decision.
void ShowExcusedLampReported(GameFeedbackUI& popups) {
    popups.ShowFeedback(GameFeedbackUI::FeedbackType::Info, UiText("report_reason_lights_broken"),
                        UiText("error_lights_broken_no_penalty"), GameFeedbackUI::ReputationLossText(1));
    Analytics::Track("fine_lights_detected", {{"result", "fail"}, {"hidden", true}, {"bonus_brevins", 0}});
}

void ShowCorrectReport(GameFeedbackUI& popups, Ref<Denunciable> denunciable, std::string_view points) {
    const auto infraction = InfractionOf(denunciable);
    // Without a known infraction the details stay empty, but points and streak are still shown.
    const std::string details =
        infraction ? UiText("report_vehicle_prefix") + " " + GetMotivoDenuncia(*infraction) : "";
    popups.ShowCorrectDecision(details, points, StreakLine());
}

} // namespace

void ShowDecisionResult(Ref<VehicleController> vehicle, bool approved, bool decisionCorrect) {
    Log::Info("[Feedback] {} {}: {}", approved ? "Dejar pasar" : "Denunciar", vehicle ? vehicle->Name() : "?",
              decisionCorrect ? "correcto" : "incorrecto");
    const bool excused = DecisionRule::IsExcused(vehicle);
    // Only a correct pass of an excused vehicle is neutral; reporting one has its own popup below.
    const bool neutral = excused && approved && decisionCorrect;
    if (const auto reputation = ReputationManager::Instance(); reputation && neutral) {
        reputation->ReportNeutralDecision("Luces fundidas fuera del horario de luces");
    }

    const auto popups = GameFeedbackUI::Instance();
    if (!popups) return Log::Warning("GameFeedbackUI.Instance not found. No visual feedback will be shown.");

    const auto denunciable = vehicle ? vehicle->Get<Denunciable>() : nullptr;
    // A neutral verdict is also a correct one, so it has to be caught before the ordinary praise,
    // which would promise points.
    if (neutral) return ShowExcusedLampPassed(*popups);
    if (!decisionCorrect && excused && !approved) return ShowExcusedLampReported(*popups);
    if (!decisionCorrect) return popups->ShowIncorrectDecision(BuildDecisionErrorMessage(approved, denunciable));

    const std::string points = GetPointsInfoForCorrectDecision(vehicle);
    // A correct pass has no infraction to name, so the points take the place of the details, and
    // no streak is shown.
    if (approved) return popups->ShowCorrectDecision(points, {});
    ShowCorrectReport(*popups, denunciable, points);
}

int PointsForCorrectDecision(Ref<VehicleController> vehicle) {
    if (!vehicle) return BASE_POINTS;
    // With 10 s left the share is 0 and the result 10; with 5.5 s it is 0.5 and 15; with 1 s it is
    // 1 and 20. Fractions round up, so 4 s left gives 6.67, hence 17.
    const float share = InverseLerp(kNoBonusFromSecondsLeft, kFullBonusAtSecondsLeft, vehicle->RemainingWait());
    return BASE_POINTS + CeilToInt(share * kMaxBonusPoints);
}

std::string GetPointsInfoForCorrectDecision(Ref<VehicleController> vehicle) {
    return fmt::format("+{} {}", PointsForCorrectDecision(vehicle), UiText("points_suffix"));
}

int GetConsecutiveDecisionsForDisplay() {
    const auto reputation = ReputationManager::Instance();
    // Without a manager the streak reads 0, which StreakLine turns into no line at all.
    return reputation ? reputation->lastStreakForDisplay : 0;
}

std::string GetMotivoDenuncia(TipoDenuncia infraction) {
    // These are keys for UiText, whereas CheckpointManager's function of the same name returns
    // fixed Spanish wording.
    switch (infraction) {
        case TipoDenuncia::CircularNoPermitido: return UiText("report_reason_not_allowed");
        case TipoDenuncia::Humos: return UiText("report_reason_smoke");
        case TipoDenuncia::SinMatricula: return UiText("report_reason_no_plate");
        case TipoDenuncia::RevisionCaducada: return UiText("report_reason_expired_inspection");
        case TipoDenuncia::LicenciaCaducada: return UiText("report_reason_expired_license");
        case TipoDenuncia::LucesApagadas: return UiText("report_reason_lights_off");
        case TipoDenuncia::LucesFundidas: return UiText("report_reason_lights_broken");
        case TipoDenuncia::SaltarseSemaforo: return UiText("report_reason_red_light");
    }
    return UiText("report_reason_unknown");
}

std::string BuildDecisionErrorMessage(bool approved, Ref<Denunciable> denunciable) {
    // A wrong report can only mean that the vehicle should have passed. The lines below explain a
    // wrong pass, from the least known about the vehicle to a named infraction.
    if (!approved) return UiText("decision_error_should_not_report");
    if (!denunciable || !denunciable->esDenunciable) return UiText("decision_error_system_flag");
    const auto infraction = InfractionOf(denunciable);
    if (!infraction) return UiText("decision_error_should_report_unspecified");
    return UiText("decision_error_should_report_prefix") + "\n" + GetMotivoDenuncia(*infraction);
}

} // namespace Quillmere::DecisionFeedback
