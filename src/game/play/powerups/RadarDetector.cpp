/*
 * Marks reportable vehicles while a deadline in game time lies ahead. Activate sets the deadline
 * and marks at once; OnUpdate repeats the marking, which is how vehicles that appear later get
 * theirs, and zeroes the deadline once it has passed.
 */
#include "game/play/powerups/RadarDetector.h"

#include <algorithm>

#include "engine/Engine.h"
#include "game/play/glow/VehicleGlowController.h"
#include "game/play/vehicles/papers/Denunciable.h"

namespace Quillmere::PowerUps {

namespace {

constexpr float kShortestSeconds = 0.1f;

} // namespace

void RadarDetector::OnEnable() {
    if (activateOnEnable) Activate(highlightDuration);
}

void RadarDetector::OnUpdate() {
    if (Clock().Now() > _activeUntil) _activeUntil = 0;
    if (_activeUntil > 0) HighlightDenunciables();
}

void RadarDetector::Activate(float seconds) {
    // Activate(8) at 100 s runs until 108 s; zero or a negative time still gives 0.1 s.
    _activeUntil = Clock().Now() + std::max(kShortestSeconds, seconds);
    HighlightDenunciables();
}

void RadarDetector::HighlightDenunciables() {
    ForEach<Denunciable>([](Denunciable& vehicle) {
        // Evaluated first, because the flag read below may not be decided yet.
        vehicle.EnsureEvaluated();
        const auto glow = vehicle.Get<VehicleGlowController>();
        if (!vehicle.esDenunciable || !glow) return;
        glow->SetGlowEnabled(true);
        glow->SetDecisionOutcome(VehicleGlowController::DecisionOutcome::DeniedCorrect);
        glow->SetSelectedGlowColor();
    });
}

void RadarDetector::Describe(Schema& schema) {
    schema.Field("highlightDuration", highlightDuration).Field("activateOnEnable", activateOnEnable);
}

} // namespace Quillmere::PowerUps
