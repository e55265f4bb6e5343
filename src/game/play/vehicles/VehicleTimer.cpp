/*
 * Shows a countdown label for a vehicle waiting at the checkpoint and ends it with a short pulse.
 * OnUpdate drives it all: it decides whether the label belongs on screen, places it by the vehicle
 * and passes on the remaining wait, or else withdraws it. The labels hang on a shared canvas and
 * not on their vehicles, so each timer has to move and destroy its own. Once the pulse runs,
 * OnUpdate leaves the label to PulseOut.
 */
#include "game/play/vehicles/VehicleTimer.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/device/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/text/Font.h"
#include "engine/ui/Ui.h"
#include "game/foundation/modes/GameModeManager.h"
#include "game/foundation/ui/CountdownColor.h"
#include "game/play/TutorialHooks.h"
#include "game/play/vehicles/VehicleController.h"
#include "game/play/vehicles/VehicleTimerManager.h"
#include "game/play/vehicles/papers/VehicleData.h"

namespace Quillmere {

namespace {

constexpr int kCanvasSortingOrder = 90;
constexpr float kCanvasMatch = 0.6f;
constexpr float kZeroSeconds = 0.0001f;
constexpr float kPulseSeconds = 0.25f;
constexpr float kPulseGrowth = 1.2f;
constexpr int kMaxDecimals = 6;

struct SharedCanvas {
    Ref<SceneObject> object;
};

// Looks first at the stored reference, then for an object of this name that has a Canvas, and
// builds a new canvas only if both fail. The result is stored, so later labels join the same one.
Ref<SceneObject> TimersCanvas() {
    Ref<SceneObject>& shared = Local<SharedCanvas>().object;
    if (shared) return shared;
    shared = FindObject("TimersCanvas");
    if (shared && shared->Get<Canvas>()) return shared;

    const auto canvas = Ui::ScreenCanvas("TimersCanvas", kCanvasSortingOrder, Canvas::Scaling::Match);
    canvas->match = kCanvasMatch;
    return shared = &canvas.Object();
}

// Skips the leading letter and reads the rest: "F2" gives 2, "F9" is cut to 6, and text without a
// number gives 1. The check for an empty format matters because substr(1) on an empty view throws.
int DecimalsOf(std::string_view format) {
    return Clamp(ParseInt(format.substr(format.empty() ? 0 : 1)).value_or(1), 0, kMaxDecimals);
}

} // namespace

void VehicleTimer::SetTimersCanvas(Ref<UiRect> canvas) {
    // An empty reference leaves the present canvas in place.
    if (canvas) Local<SharedCanvas>().object = &canvas->Object();
}

void VehicleTimer::Describe(Schema& schema) {
    DescribeStyle(schema);
    schema.Field("gameFont", _gameFont);
}

// The size is kept even before a label exists. The box grows with it: size 140 gives one 250 wide
// and 150 high.
void VehicleTimer::SetFontSize(int size) {
    fontSize = size;
    const auto height = static_cast<float>(size);
    if (_text) Ui::Edit(_text).Size(height).SizeDelta({250, height + 10});
}

void VehicleTimer::SetTimerColor(Color color) {
    timerColor = color;
    if (_text) _text->color = color;
}

void VehicleTimer::SetDisplayFormat(bool withDecimals, std::string_view format, float minStep) {
    showDecimal = withDecimals;
    if (!format.empty()) timeFormat = format;
    // A step of 0, which a negative one becomes, rewrites the text on each call of ShowRemaining.
    minTimeUpdateStep = std::max(0.0f, minStep);
    // Forgetting the last value makes the next ShowRemaining rewrite the text in the new format,
    // even if the time has hardly moved.
    _lastDisplayedTime.reset();
}

void VehicleTimer::SetGameFont(std::shared_ptr<Font> font) {
    _gameFont = std::move(font);
    if (_text) _text->style.font = _gameFont;
}

// Without a VehicleController there is no wait to show, so the timer disables itself and builds no
// label.
void VehicleTimer::OnCreate() {
    _vehicle = Get<VehicleController>();
    if (_vehicle) return BuildLabel();
    Log::Warning("VehicleTimer: {} no tiene VehicleController", Name());
    SetEnabled(false);
}

void VehicleTimer::OnDestroy() {
    // The label sits under the shared canvas, so it would outlive the vehicle if it were not
    // destroyed here.
    if (_label) _label->Object().Destroy();
}

void VehicleTimer::BuildLabel() {
    _label = Ui::Group(TimersCanvas(), "VehicleTimerUI").SizeDelta({0, 0}).Hidden();
    _label->GetOrAdd<CanvasGroup>()->takesTouches = false;
    _text = Ui::Label(_label, "TimerMain").Tint(timerColor).NoWrap().Shadowed();
    _text->SetDecimal(0, 1);
    _text->style.font = _gameFont;
    const auto manager = Find<VehicleTimerManager>();
    // A manager's size wins over the label's own and, through SetFontSize, replaces it.
    SetFontSize(manager ? manager->fontSize : fontSize);
    _lastDisplayedTime.reset();
}

void VehicleTimer::OnUpdate() {
    if (!_vehicle) return;
    if (_pulse.IsRunning()) return; // the vehicle leaves at zero, and its label finishes without it
    if (!ShouldShow()) return Withdraw();

    // OnCreate has already built a label, so this acts only if that one is gone.
    if (!_label) BuildLabel();
    _label->Show();
    FollowVehicle();
    ShowRemaining(_vehicle->RemainingWait());
}

bool VehicleTimer::ShouldShow() const {
    // Both the state and the flag must say that the vehicle is in the checkpoint.
    if (_vehicle->currentState != VehicleController::VehicleState::InCheckpoint || !_vehicle->isInCheckpoint)
        return false;
    const auto papers = Get<VehicleData>();
    if (papers && papers->isSpecialVehicle && _vehicle->isActivatedAsSpecial) return false;
    return !Game::GameModeManager::AreTimersOff() && !TutorialHooks::Current().ShouldDisableTimerFor(_vehicle);
}

/// The vehicle may notice the end of its wait before the label does, which must not cost the label its pulse.
void VehicleTimer::Withdraw() {
    // A label that is not on screen has nothing to finish, so no pulse starts for it.
    if (!_label || !_label->Object().IsActive()) return;
    if (_vehicle->RemainingWait() <= kZeroSeconds) ShowRemaining(0);
    if (!_pulse.IsRunning()) _label->Hide();
}

void VehicleTimer::ShowRemaining(float seconds) {
    const bool isUp = seconds <= kZeroSeconds;
    // The change is measured from the last time written, not from the last frame, so small steps
    // add up. With a step of 0.05 and frames of 0.016 seconds, the text changes on the fourth
    // frame, after 0.064. The end of the wait skips the test, so the final number is sure to
    // appear.
    if (isUp || !_lastDisplayedTime || std::abs(seconds - *_lastDisplayedTime) >= minTimeUpdateStep) {
        if (showDecimal) {
            _text->SetDecimal(seconds, DecimalsOf(timeFormat));
        } else {
            _text->SetText(std::to_string(CeilToInt(seconds)));
        }
        _lastDisplayedTime = seconds;
    }
    _text->color = CountdownColor(seconds);
    // The flag is never cleared, so a timer pulses at most once however often it is called at
    // zero. The exchange is reached only when the time is up.
    if (isUp && !std::exchange(_finishFeedbackStarted, true)) _pulse = Run(PulseOut());
}

void VehicleTimer::FollowVehicle() {
    const auto camera = Camera::Main();
    if (!camera) return;
    const auto box = Get<BoxCollider>();
    const Vec2 anchor{0, timerOffsetY - (box ? box->size.y / 2 * Object().localScale.y : 0)};
    Vec2 point = camera->WorldToScreen(Object().LocalToWorld().Apply(anchor));
    // A vehicle that failed to brake comes to rest far past the line, where its number would be off the screen.
    const float halfHeight = _text->Placement().ScreenRect().Height() / 2;
    // The point is the label's middle, so half its height is added: with a safe area that starts
    // at 40 and a number 150 high on screen, it stays at 115 or above.
    point.y = std::max(point.y, Screen().SafeArea().min.y + halfHeight);
    _label->PlaceAtScreenPoint(point);
}

// Grows and fades the label over kPulseSeconds. Halfway, at 0.125 seconds, alpha is 0.5 and a
// scale of 1 has become 1.1. Progress is clamped, so a long last frame still ends at alpha 0.
Routine VehicleTimer::PulseOut() {
    const Vec2 startScale = _label->Object().localScale;
    for (float elapsed = 0; elapsed < kPulseSeconds;) {
        co_await NextFrame();
        // The label may have been destroyed during the wait for the frame, so it is checked before
        // each use.
        if (!_label) co_return;
        elapsed += Clock().RealDelta();
        const float progress = Clamp01(elapsed / kPulseSeconds);
        _label->Get<CanvasGroup>()->alpha = 1 - progress;
        _label->Object().localScale = Lerp(startScale, startScale * kPulseGrowth, progress);
    }
    _label->Hide();
}

} // namespace Quillmere
