/*
 * Moves one panel's alpha and position with at most one routine at a time. Each show or hide call
 * stops the running routine and settles the panel through Rest, so a popup that is cut off leaves
 * no half fade or shift behind. Attach has to come first.
 */
#include "game/foundation/ui/feedback/FeedbackFader.h"

#include "engine/scene/Clock.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiRect.h"

namespace Quillmere {

void FeedbackFader::Attach(Ref<UiRect> panel, Ref<CanvasGroup> group) {
    _panel = panel;
    _group = group;
    _restingPosition = panel->AnchoredPosition();
    group->takesTouches = false;
    Rest(0);
}

void FeedbackFader::ShowTimed(Component& host, const FeedbackTimings& timings) {
    Hide();
    _animation = host.Run(Play(timings));
}

void FeedbackFader::ShowUntilHidden() {
    _animation.Stop();
    Rest(1);
}

void FeedbackFader::Hide() {
    _animation.Stop();
    Rest(0);
}

Routine FeedbackFader::Play(FeedbackTimings timings) {
    // Set directly, because Rest ties the flag to a visible alpha and the fade starts at 0.
    _showing = true;
    // A fade time of 0 skips the loop, and with it the division.
    for (float elapsed = 0; elapsed < timings.fadeInTime; elapsed += Clock().Delta()) {
        _group->alpha = elapsed / timings.fadeInTime;
        co_await NextFrame();
    }
    _group->alpha = 1;
    // With the default timings the hold is 2.5 - 0.2 - 0.3 = 2 seconds.
    co_await Seconds(timings.showDuration - timings.fadeInTime - timings.fadeOutTime);
    for (float elapsed = 0; elapsed < timings.fadeOutTime; elapsed += Clock().Delta()) {
        const float progress = elapsed / timings.fadeOutTime;
        _group->alpha = 1 - progress;
        _panel->SetAnchoredPosition(_restingPosition + Vec2{0, timings.upwardMovement * progress});
        co_await NextFrame();
    }
    Rest(0);
}

void FeedbackFader::Rest(float alpha) {
    _group->alpha = alpha;
    _panel->SetAnchoredPosition(_restingPosition);
    _showing = alpha > 0;
}

} // namespace Quillmere
